// Resource ids of the set-up wizard; shared by the code and the resource
// script.
#pragma once

#define IDD_AUDIO_WIZARD 100
