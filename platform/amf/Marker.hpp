#pragma once

#include <cstdint>

namespace amf {

// The type markers of the AMF 3 encoding.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// The range of the integer marker: a 29-bit two's-complement value.
inline constexpr std::int64_t kIntegerMin = -(std::int64_t{1} << 28);
inline constexpr std::int64_t kIntegerMax = (std::int64_t{1} << 28) - 1;

}  // namespace amf
