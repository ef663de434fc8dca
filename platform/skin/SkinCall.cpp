#include "SkinCall.h"

#include "SkinTables.h"
#include "SupportTiming.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace zorvi {

std::string Quoted(const std::wstring& wstr)
{
    std::string str = "\"";
    for (size_t i = 0; i < wstr.size(); ++i) {
        if (wstr[i] == L'\0') {
            str += "\\0";
        } else {
            // Plain characters and whole surrogate pairs in one piece.
            size_t n = (wstr[i] >= 0xD800 && wstr[i] < 0xDC00 && i + 1 < wstr.size()) ? 2 : 1;
            std::string strPiece = Utf8(wstr.substr(i, n));
            if (strPiece == "\"" || strPiece == "\\")
                str += "\\";
            str += strPiece;
            i += n - 1;
        }
    }
    return str + "\"";
}

std::string QuotedBstr(BSTR bstr)
{
    return bstr == nullptr ? "null" : Quoted(BstrText(bstr));
}

std::string Pointer(const void* p)
{
    if (p == nullptr)
        return "null";
    char sz[16];
    snprintf(sz, sizeof(sz), "0x%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)));
    return sz;
}

std::string Format(const DUIFontData& data)
{
    std::wstring wstrFace(data.szFaceName, std::find(data.szFaceName, std::end(data.szFaceName), L'\0'));
    return "{" + std::to_string(data.nHeight) + "," + std::to_string(data.nWidth) + "," + std::to_string(data.nWeight) +
           "," + std::to_string(data.bItalic) + "," + std::to_string(data.bUnderline) + "," +
           std::to_string(data.bStrikeOut) + "," + std::to_string(data.bCharSet) + "," + Quoted(wstrFace) + "}";
}

std::wstring BstrText(BSTR bstr)
{
    return bstr == nullptr ? std::wstring() : std::wstring(bstr, SysStringLen(bstr));
}

Call::Call(const void* pObject, int nPos)
    : m_llWindowsBefore(PlatformTicks(PlatformWork::Windows)), m_llGdiplusBefore(PlatformTicks(PlatformWork::Gdiplus)),
      m_taken(TakeSelection())
{
    m_entry.llStart = support::Stopwatch::Now();
    const VTable& table = TableOf(pObject);
    m_entry.strInterface = table.pszInterface;
    m_entry.nPosition = nPos;
    m_entry.strOperation = table.apszNames[nPos];
    m_entry.dwThreadId = GetCurrentThreadId();
    m_entry.bViolation = false;
}

Call::Call(const void* pObject, int nPos, const std::string& strObject) : Call(pObject, nPos)
{
    SetObject(strObject);
}

Call::~Call()
{
    m_entry.llEnd = support::Stopwatch::Now();
    m_entry.llWindows = PlatformTicks(PlatformWork::Windows) - m_llWindowsBefore;
    m_entry.llGdiplus = PlatformTicks(PlatformWork::Gdiplus) - m_llGdiplusBefore;
    AppendLog(m_entry);
}

void Call::SetObject(const std::string& strObject)
{
    m_entry.strObject = strObject;
    m_script = FindScript(m_entry.strInterface, strObject, m_entry.nPosition);
}

Call& Call::Num(long long n)
{
    m_entry.strArgs += (m_entry.strArgs.empty() ? "" : ",") + std::to_string(n);
    return *this;
}

Call& Call::Text(BSTR bstr)
{
    m_entry.strArgs += (m_entry.strArgs.empty() ? "" : ",") + QuotedBstr(bstr);
    return *this;
}

Call& Call::Ptr(const void* p)
{
    m_entry.strArgs += (m_entry.strArgs.empty() ? "" : ",") + Pointer(p);
    return *this;
}

void Call::Violate(const std::string& strReason)
{
    if (m_entry.bViolation)
        return;
    m_entry.bViolation = true;
    m_entry.strAnswer = "violation: " + strReason;
    Diagnose("violation: " + m_entry.strInterface + " " + m_entry.strObject + " " +
             std::to_string(m_entry.nPosition) + " " + m_entry.strOperation + ": " + strReason);
}

bool Call::Runs() const
{
    return !m_entry.bViolation && Answer() != ZORVI_SIM_FAIL && Answer() != ZORVI_SIM_UNTOUCHED;
}

HRESULT Call::Done() const
{
    return m_entry.bViolation || Answer() == ZORVI_SIM_FAIL ? E_FAIL : S_OK;
}

bool Call::Writable(const void* pOut)
{
    if (pOut == nullptr)
        Violate("null out pointer");
    return !m_entry.bViolation;
}

HRESULT Call::Untouched()
{
    m_entry.strAnswer = "untouched";
    return S_OK;
}

HRESULT Call::AnsweredText(BSTR* pOut, const std::wstring* pText, HRESULT hr)
{
    *pOut = pText ? SysAllocStringLen(pText->data(), static_cast<UINT>(pText->size())) : nullptr;
    m_entry.strAnswer = QuotedBstr(*pOut);
    return hr;
}

CtrlCall::CtrlCall(const CtrlInterface* pItf, int nPos, Acts acts) : Call(pItf, nPos), m_pTarget(pItf->pCtrl)
{
    if (acts != Acts::OnOwn) {
        Control* pSelected = Taken().pItf == pItf ? ControlByHandle(Taken().hCtrl) : nullptr;
        if (pSelected == nullptr) {
            SetObject(Utf8(pItf->pCtrl->wstrName));
            Violate("no SelectCtrl right before");
            return;
        }
        m_pTarget = pSelected;
    }
    SetObject(Utf8(m_pTarget->wstrName));
    if (acts == Acts::OnSelectedOfClass && m_pTarget->wstrClass != pItf->pCtrl->wstrClass)
        Violate("the selected control is a " + Utf8(m_pTarget->wstrClass) + ", the interface a " +
                Utf8(pItf->pCtrl->wstrClass));
}

} // namespace zorvi
