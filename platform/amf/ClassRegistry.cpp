/*
 * Rejects an object whose alias is registered to another record type, while letting empty and
 * unregistered aliases through.
 */
#include "platform/amf/ClassRegistry.hpp"

namespace amf {

void ClassRegistry::checkAlias(const Object& object, const std::string& expected) const {
    if (object.className.empty() || object.className == expected || !isRegistered(object.className)) return;
    throw DecodeError("amf: expected an object of class '" + expected + "', found class '" + object.className + "'");
}

}  // namespace amf
