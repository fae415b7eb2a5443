#pragma once
#include <string>
#include <string_view>

#include "assets/model/AssetDataModel.hpp"
#include "core/data/GProxy.hpp"

// The data proxy "assetsentity". Story part layers fetch it when they are built, so it is
// registered at start-up before any of them.
class AssetProxy : public GProxy {
public:
    inline static const std::string NAME = "assetsentity";

    AssetProxy();
    std::string_view className() const override { return "AssetProxy"; }

    AssetDataModel& data() { return data_; }
    const AssetDataModel& data() const { return data_; }

private:
    AssetDataModel data_;
};
