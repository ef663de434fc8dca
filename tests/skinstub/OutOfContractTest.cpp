// A position the contract does not name ends the process with a line naming
// the interface and the position.
#include "SkinTestSupport.h"

namespace {

class OutOfContract : public ShippedLayout {};

TEST_F(OutOfContract, PositionsOutsideTheContractEndTheProcess)
{
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    EXPECT_EXIT(CallAt(pTitle->pDUICtrl, 201), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUICtrl of class Static: position 201 is outside the contract");
    // Position 2 releases a COM object; the library's objects are not released.
    EXPECT_EXIT(CallAt(m_pForm, 2), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DirectUI: position 2 is outside the contract");
    // Positions of the other interfaces, and the drop list, which is never called.
    void* pImage = zorvi_sim_find_image("imgButton");
    void* pInfo = nullptr;
    CallAt(pImage, pos::kGetInfo, &pInfo);
    EXPECT_EXIT(CallAt(pImage, 34), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUIImage: position 34 is outside the contract");
    EXPECT_EXIT(CallAt(pInfo, 8), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUIImageInfo: position 8 is outside the contract");
    EXPECT_EXIT(CallAt(zorvi_sim_find_text_format("tfText"), 60), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUITextFormat: position 60 is outside the contract");
    EXPECT_EXIT(CallAt(zorvi_sim_find_font("fntText"), 34), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUIFont: position 34 is outside the contract");
    EXPECT_EXIT(CallAt(zorvi_sim_find_drop_list("lstDevices"), 7), ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUIDropList: position 7 is outside the contract");
    // A slider's operation called on a button.
    Select(pOk);
    EXPECT_EXIT(CallAt(pOk->pDUICtrl, pos::kSetPos, 5, static_cast<VARIANT_BOOL*>(nullptr)),
                ::testing::ExitedWithCode(ZORVI_SIM_EXIT_OUT_OF_CONTRACT),
                "DUICtrl of class Button: position 284 is outside the contract");
}

} // namespace
