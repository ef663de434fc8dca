// The host's interfaces as the component calls them: by the position of
// each virtual operation. Positions the component never calls are held by
// placeholders; there is no virtual destructor.
#pragma once
#include <windows.h>

class TextResourceMgr;

class IComMgr {
public:
    virtual void Reserved1() = 0;
    virtual TextResourceMgr* GetTextResourceMgr() = 0;                                    // 2
    virtual int SendComCmd(unsigned int nSenderID, unsigned int nTargetID, unsigned int nCmdID,
                           WPARAM wParam, LPARAM lParam, void* pData, unsigned int nDataLen) = 0; // 3
};

class IAttendee {
public:
    virtual void Reserved1() = 0;
    virtual bool IsHost() = 0; // 2
    virtual void Reserved3() = 0;
    virtual bool IsPresenter() = 0; // 4
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    virtual void Reserved9() = 0;
    virtual void Reserved10() = 0;
    virtual void Reserved11() = 0;
    virtual void Reserved12() = 0;
    virtual void Reserved13() = 0;
    virtual unsigned int GetUserID() = 0; // 14
};

class IAttendeeMgr {
public:
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual IAttendee* GetNative() = 0; // 6
};
