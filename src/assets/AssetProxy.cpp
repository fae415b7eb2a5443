/*
 * Construction only writes one debug line, tagged with this class's className().
 */
#include "assets/AssetProxy.hpp"

#include "console.hpp"

AssetProxy::AssetProxy() { console("assests proxy oluştu", *this); }
