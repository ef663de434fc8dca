// The audio set-up wizard.
#include "AudioWiz.h"

CAudioWiz::~CAudioWiz() {}
