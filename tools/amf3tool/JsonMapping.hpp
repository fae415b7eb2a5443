#pragma once

#include "platform/amf/Value.hpp"
#include "tools/amf3tool/Json.hpp"

namespace amf3tool {

// The JSON form of AMF values, both ways:
//   null <-> null                  undefined <-> {"$undefined": true}
//   booleans, strings <-> themselves
//   integer <-> a number without fraction or exponent
//   double <-> a number with a fraction or exponent; NaN and the infinities as
//              {"$double": "NaN" | "Infinity" | "-Infinity"}
//   date <-> {"$date": milliseconds}
//   array <-> [dense...], or {"$array": [dense...], "$assoc": {name: value...}}
//   object <-> {"$class": "Alias" or "" for an anonymous object, members in order}
//   XML <-> {"$xml": text}         XML document <-> {"$xmldoc": text}
//   byte array <-> {"$bytes": "hex"}
//   vector <-> {"$vector": "int" | "uint" | "double" | type name, "fixed": bool, "items": [...]}
//   dictionary <-> {"$dictionary": [[key, value]...], "weak": bool}
// A typed object's members are written back as sealed members, an anonymous object's as
// dynamic ones. A node shared in the bytes is written out at each place it stands.
class JsonMapping {
public:
    static Json toJson(const amf::Value& value);
    static amf::Value fromJson(const Json& json);  // throws JsonError
};

}  // namespace amf3tool
