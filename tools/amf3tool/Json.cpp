#include "tools/amf3tool/Json.hpp"

namespace amf3tool {

const Json* Json::find(const std::string& name) const {
    const auto* object = getIf<Object>();
    if (!object) return nullptr;
    for (const auto& [key, value] : *object) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace amf3tool
