#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// List and dictionary helpers shared by the registries and the per-frame lists.
class DataUtils {
public:
    // Removes the first element equal to item (for handles and pointers: the same one).
    template <class T, class U>
    static bool deleteItemFromVector(const U& item, std::vector<T>& vector) {
        auto it = std::find(vector.begin(), vector.end(), item);
        if (it == vector.end()) return false;
        vector.erase(it);
        return true;
    }

    template <class V>
    static bool checkItemInDictinary(std::string_view name, const std::map<std::string, V, std::less<>>& dictionary) {
        return dictionary.find(name) != dictionary.end();
    }
};
