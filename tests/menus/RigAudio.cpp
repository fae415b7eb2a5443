// The sound side of the rig, apart from the picture side: the two read their files through
// classes of one name.
#include <algorithm>

#include "platform/media/audio/AudioEngine.hpp"
#include "platform/media/audio/SoundChannel.hpp"
#include "tests/menus/MenuRig.hpp"

namespace menustest {

double MenuRig::outputVolume() const { return headless.audio->volume(); }

double MenuRig::playVolume(const std::string& url) const {
    const auto& listed = sounds().playingSounds();
    auto found = std::find_if(listed.begin(), listed.end(), [&](const auto& item) { return item->url == url; });
    if (found == listed.end() || !(*found)->channel()) return -1;
    return (*found)->channel()->volume();
}

}  // namespace menustest
