#pragma once
#include <any>
#include <functional>
#include <utility>
#include <vector>

// A function and its arguments, run once a full-screen advert has arrived.
struct CallBackParamVO {
    using Call = std::function<void(const std::vector<std::any>& params)>;

    Call call;
    std::vector<std::any> params;

    CallBackParamVO() = default;
    CallBackParamVO(Call c, std::vector<std::any> p) : call(std::move(c)), params(std::move(p)) {}
};
