#pragma once
#include <string>

// The notifications of the advert bus. Names are compared exactly: the hide notification
// has a dotless i (U+0131) as its seventh letter.
class ApiNotificationList {
public:
    inline static const std::string ADD_SCORE_ARCADE = "addscrore";
    inline static const std::string SHOW_ARCADE_LEADBOARD = "arcadeleadboard";
    inline static const std::string SHOW_STORY_LEADBOARD = "storyleadboard";
    inline static const std::string ADD_SCORE_STORY = "addScoreStory";
    inline static const std::string SHOMESSAGE = "shomessage";
    inline static const std::string ADMOB_SHOW_FULSCREEN = "admobShowFulscreen";
    inline static const std::string ADMOB_SHOW_BANNER = "admobShowbottomBanner";
    inline static const std::string ADMOB_HIDE_BANNER = "admobH\u0131deBanner";
};
