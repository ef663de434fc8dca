// Message names for trace lines: the table's spellings, its edges and the
// fallback for unknown ids.
#include "ConfEventName.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const FALLBACK = "UNKNOW";

struct NamedId {
    int nId;
    const char* pszName;
};

// This file is linked first so that these threads make the first lookups of
// the process. They are released at the same moment, so that they meet the
// table while it is being filled: none may see it part filled, and it is
// filled once.
TEST(ConfEventName, ConcurrentFirstLookupsSeeTheFullTable)
{
    const int THREADS = 8;
    std::vector<const char*> first(THREADS), last(THREADS);
    std::atomic<int> nReady(0);
    std::atomic<bool> bGo(false);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([i, &first, &last, &nReady, &bGo] {
            ++nReady;
            while (!bGo)
                ;
            last[i] = GetConfEventName(3000);
            first[i] = GetConfEventName(1001);
        });
    }
    while (nReady < THREADS)
        ;
    bGo = true;
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < THREADS; ++i) {
        EXPECT_STREQ("CONF_MSG_ON_CONFERENCE_JOIN", first[i]);
        EXPECT_STREQ("COMPT_TOKEN_MSG", last[i]);
        EXPECT_EQ(first[0], first[i]);
        EXPECT_EQ(last[0], last[i]);
    }
}

TEST(ConfEventName, AudioEventsHaveTheirNames)
{
    const NamedId audio[] = {
        {2701, "COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE"},
        {2702, "COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE"},
        {2703, "COMPT_MSG_AUDIO_ON_ENGINE_RUNNING_ERR_NOTIFY"},
        {2704, "COMPT_MSG_AUDIO_ON_ENGINE_DEV_PLUGIN_NOTIFY"},
        {2705, "COMPT_MSG_AUDIO_ON_ENGINE_ROUTE_CHANGE_NOTIFY"},
        {2706, "COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC"},
        {2707, "COMPT_MSG_AUDIO_ON_AUDIO_ACTION"},
        {2708, "COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE"},
        {2709, "COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE"},
        {2710, "COMPT_MSG_AUDIO_ON_AUDIO_MGW_EXCEPTION"},
        {2711, "COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC"},
        {2712, "COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC"},
        {2713, "COMPT_MSG_AUDIO_ON_SYSTEM_SPEAKER_VOLUME"},
        {2714, "COMPT_MSG_AUDIO_ON_SYSTEM_MIC_VOLUME"},
        {2780, "COMPT_MSG_AUDIO_ON_XML_MIC_VOLUME"},
        {2781, "COMPT_MSG_AUDIO_ON_XML_SPEAKER_VOLUME"},
    };
    for (const NamedId& entry : audio)
        EXPECT_STREQ(entry.pszName, GetConfEventName(entry.nId)) << entry.nId;
}

// The names keep the client's own spellings, and the first and last id of
// every family (the families' end markers among them) are entries of their own.
TEST(ConfEventName, SpellingsAndFamilyEdges)
{
    const NamedId cases[] = {
        {1001, "CONF_MSG_ON_CONFERENCE_JOIN"},
        {1008, "CONF_MSG_ON_MESSAGE_UPADATE"},
        {1023, "CONF_MSG_ON_RECONNECT"},
        {1031, "CONF_MSG_ON_COMPONENT_LOAD"},
        {1223, "CONF_MSG_ON_PHONE_CALL_SUCCESSED"},
        {1225, "CONF_MSG_ON_PHONE_ROLLCALL_IND"},
        {1233, "CONF_MSG_ON_CONF_DATA_CAPINFO_IND"},
        {2001, "COMPT_MSG_VIDEO_ON_SWITCH"},
        {2004, "COMPT_MSG_VIDEO_ON_DEVICE_CAPBILITY"},
        {2015, "COMPT_MSG_VIDEO_GETPARAM"},
        {2021, "COMPT_MSG_VIDEO_ON_SWITCH_MOREINFO"},
        {2024, "COMPT_MSG_VIDEO_ON_DEVICECAPBILITY_NUM"},
        {2035, "COMPT_MSG_VIDEO_SVC_SELECT_ABILITY"},
        {2100, "COMPT_MSG_AS_BASE"},
        {2160, "COMPT_MSG_AS_ON_XML_GET_PARAM"},
        {2201, "COMPT_MSG_DS_ON_DOC_NEW"},
        {2217, "COMPT_MSG_DS_ANDROID_PIC_NORMAL"},
        {2299, "COMPT_MSG_DS_MAX"},
        {2301, "COMPT_MSG_FT_ON_FILE_REMOVE"},
        {2305, "COMPT_MSG_FT_ON_READLY"},
        {2400, "COMPT_MSG_CHAT_ON_GROUP_CREATE"},
        {2409, "COMPT_MSG_CHAT_ON_PUBLIC_MSG_REMOVE"},
        {2501, "COMPT_MSG_MS_ON_STARTPLAY"},
        {2508, "COMPT_MSG_MS_ON_MEDIA_INFO"},
        {2601, "COMPT_MSG_POLLING_ON_COMP_READY"},
        {2607, "COMPT_MSG_POLLING_ON_POLL_PARAM_UPDATE"},
        {2610, "COMPT_MSG_POLLING_XML_ON_NEW_POLL"},
        {2623, "COMPT_MSG_POLLING_XML_ON_LOAD_FROM_FILE"},
        {2801, "COMPT_MSG_WB_ON_DOC_NEW"},
        {2831, "COMPT_MSG_WB_DOC_PAGE_SIZE"},
        {2899, "COMPT_MSG_WB_MAX"},
        {2901, "COMPT_MSG_ANNO_CREATE_NEWID"},
        {2905, "COMPT_MSG_ANNO_HITTEST2"},
        {2999, "COMPT_MSG_ANNO_MAX"},
        {3000, "COMPT_TOKEN_MSG"},
    };
    for (const NamedId& entry : cases)
        EXPECT_STREQ(entry.pszName, GetConfEventName(entry.nId)) << entry.nId;
}

TEST(ConfEventName, UnknownIdsGiveTheFallback)
{
    const int unknown[] = {0, -1, INT_MIN, INT_MAX, 1000, 1024, 1030, 1115, 1234, 2016, 2020, 2036,
                           2099, 2161, 2200, 2300, 2306, 2410, 2509, 2608, 2715, 2779, 2782, 3001};
    const char* fallback = GetConfEventName(0);
    EXPECT_STREQ(FALLBACK, fallback);
    for (int nId : unknown)
        EXPECT_EQ(fallback, GetConfEventName(nId)) << nId;
}

// Over every id the families could use, exactly 219 named entries besides the
// fallback, with no name given twice.
TEST(ConfEventName, TableHoldsEveryMessageOnce)
{
    std::set<std::string> names;
    int nNamed = 0;
    for (int nId = -100; nId <= 4000; ++nId) {
        const char* pszName = GetConfEventName(nId);
        if (std::strcmp(pszName, FALLBACK) == 0)
            continue;
        ++nNamed;
        names.insert(pszName);
    }
    EXPECT_EQ(219, nNamed);
    EXPECT_EQ(219u, names.size());
}

TEST(ConfEventName, RepeatedLookupsGiveTheSamePointer)
{
    EXPECT_EQ(GetConfEventName(2706), GetConfEventName(2706));
    EXPECT_EQ(GetConfEventName(2299), GetConfEventName(2299));
    EXPECT_EQ(GetConfEventName(1024), GetConfEventName(2715));
}

} // namespace
