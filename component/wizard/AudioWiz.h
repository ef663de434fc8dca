// The audio set-up wizard.
#pragma once

class CAudioWiz {
public:
    virtual ~CAudioWiz();
};
