// One call of an operation: it takes the pending selection, finds the
// scripted answer, writes the outs and leaves one entry in the call log.
//
//   Call call(pSelf, FormPos::GetChildCount, strLayoutName);
//   return call.Out(pnCount, [&] { return nCount; }, 0);
//
// A call that breaks a rule is a violation: it fails (E_FAIL) and leaves its
// outs untouched. A script FAIL writes the out's failure value and does not
// run the operation; UNTOUCHED neither runs it nor writes an out; VALUE,
// TEXT and NULL_TEXT run it and replace what the out answers.
#pragma once
#include "SkinObjects.h"
#include "SkinState.h"
#include "zorvi_sim.h"

#include <oleauto.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace zorvi {

std::string Quoted(const std::wstring& wstr);
std::string QuotedBstr(BSTR bstr);
std::string Pointer(const void* p);
std::wstring BstrText(BSTR bstr);

template <class T, size_t N>
std::string Format(const T (&an)[N])
{
    std::string str = "{";
    for (size_t i = 0; i < N; ++i)
        str += (i ? "," : "") + std::to_string(an[i]);
    return str + "}";
}

inline std::string Format(const DUIPosition& pos)
{
    return Format(pos.an);
}

inline std::string Format(const DUIGeometry& geometry)
{
    return Format(geometry.an);
}

inline std::string Format(const DUIMarginRecord& record)
{
    return Format(record.an);
}

std::string Format(const DUIFontData& data);

template <class T>
std::string Format(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return Pointer(value);
    else
        return std::to_string(value);
}

template <class T>
struct Same {
    using type = T;
};

class Call {
public:
    Call(const void* pObject, int nPos);
    Call(const void* pObject, int nPos, const std::string& strObject);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    // The object the log names and scripts match.
    void SetObject(const std::string& strObject);
    Call& Num(long long n);
    Call& Text(BSTR bstr);
    Call& Ptr(const void* p);
    template <class R>
    Call& Record(const R& record)
    {
        m_entry.strArgs += (m_entry.strArgs.empty() ? "" : ",") + Format(record);
        return *this;
    }
    void Violate(const std::string& strReason);

    // The operation itself is to run.
    bool Runs() const;
    // The status of an operation without outs.
    HRESULT Done() const;

    template <class T, class F>
    HRESULT Out(T* pOut, F compute, typename Same<T>::type failValue)
    {
        if (!Writable(pOut))
            return E_FAIL;
        if (Answer() == ZORVI_SIM_FAIL)
            return Answered(pOut, failValue, E_FAIL);
        if (Answer() == ZORVI_SIM_UNTOUCHED)
            return Untouched();
        T value = compute();
        if (Answer() == ZORVI_SIM_VALUE) {
            if constexpr (std::is_pointer_v<T>) {
                if (m_script->nValue == 0)
                    value = nullptr;
            } else {
                value = static_cast<T>(m_script->nValue);
            }
        }
        return Answered(pOut, value, S_OK);
    }

    template <class F>
    HRESULT OutText(BSTR* pOut, F compute)
    {
        if (!Writable(pOut))
            return E_FAIL;
        if (Answer() == ZORVI_SIM_FAIL)
            return AnsweredText(pOut, nullptr, E_FAIL);
        if (Answer() == ZORVI_SIM_UNTOUCHED)
            return Untouched();
        std::wstring wstr = compute();
        if (Answer() == ZORVI_SIM_NULL_TEXT)
            return AnsweredText(pOut, nullptr, S_OK);
        if (Answer() == ZORVI_SIM_TEXT)
            wstr = m_script->wstrText;
        return AnsweredText(pOut, &wstr, S_OK);
    }

    // An out that only tells that the action was carried out.
    template <class F>
    HRESULT OutDone(VARIANT_BOOL* pOut, F action)
    {
        return Out(
            pOut,
            [&]() -> VARIANT_BOOL {
                action();
                return VARIANT_TRUE;
            },
            VARIANT_FALSE);
    }

    // A record out has no failure value: FAIL leaves it untouched.
    template <class R, class F>
    HRESULT OutRecord(R* pOut, F compute)
    {
        if (!Writable(pOut))
            return E_FAIL;
        if (Answer() == ZORVI_SIM_FAIL || Answer() == ZORVI_SIM_UNTOUCHED) {
            m_entry.strAnswer = "untouched";
            return Answer() == ZORVI_SIM_FAIL ? E_FAIL : S_OK;
        }
        return Answered(pOut, compute(), S_OK);
    }

    // Outs of a flag (when pbFlag is given) and values, from the flag and
    // the values of a property: FAIL writes F and zeros, VALUE replaces the
    // first out.
    template <class T, class F>
    HRESULT OutGroup(VARIANT_BOOL* pbFlag, bool bHasFlag, const std::vector<T*>& outs, F compute)
    {
        bool bWritable = !bHasFlag || Writable(pbFlag);
        for (T* pOut : outs)
            bWritable = Writable(pOut) && bWritable;
        if (!bWritable)
            return E_FAIL;
        if (Answer() == ZORVI_SIM_UNTOUCHED)
            return Untouched();
        PropValue value = Answer() == ZORVI_SIM_FAIL ? PropValue() : compute();
        if (Answer() == ZORVI_SIM_VALUE) {
            if (bHasFlag)
                value.bFlag = static_cast<VARIANT_BOOL>(m_script->nValue);
            else
                value.an[0] = m_script->nValue;
        }
        std::string strAnswer;
        if (bHasFlag) {
            *pbFlag = value.bFlag;
            strAnswer = std::to_string(value.bFlag);
        }
        for (size_t i = 0; i < outs.size(); ++i) {
            *outs[i] = static_cast<T>(value.an[i]);
            strAnswer += (strAnswer.empty() ? "" : ",") + std::to_string(*outs[i]);
        }
        m_entry.strAnswer = strAnswer;
        return Answer() == ZORVI_SIM_FAIL ? E_FAIL : S_OK;
    }

protected:
    const Selection& Taken() const { return m_taken; }

private:
    int Answer() const { return m_script ? m_script->nAnswer : 0; }
    bool Writable(const void* pOut);
    HRESULT Untouched();
    HRESULT AnsweredText(BSTR* pOut, const std::wstring* pText, HRESULT hr);

    template <class T>
    HRESULT Answered(T* pOut, const T& value, HRESULT hr)
    {
        *pOut = value;
        m_entry.strAnswer = Format(value);
        return hr;
    }

    LogEntry m_entry;
    LONGLONG m_llWindowsBefore;
    LONGLONG m_llGdiplusBefore;
    Selection m_taken;
    std::optional<Script> m_script;
};

// A call of DUICtrl: it acts on the control selected right before on the
// same interface, except for the operations that act on the interface's own
// control without a selection.
class CtrlCall : public Call {
public:
    enum class Acts {
        OnOwn,      // GetName, GetResource, SelectCtrl
        OnSelected, // every other operation of all classes
        OnSelectedOfClass, // an operation of the interface's own class
    };
    CtrlCall(const CtrlInterface* pItf, CtrlPos pos, Acts acts) : CtrlCall(pItf, static_cast<int>(pos), acts) {}
    CtrlCall(const CtrlInterface* pItf, int nPos, Acts acts);
    // Valid whenever Runs() is true.
    Control& Target() const { return *m_pTarget; }

private:
    Control* m_pTarget;
};

} // namespace zorvi
