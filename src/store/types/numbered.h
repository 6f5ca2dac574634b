#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "store/types/huge_pages.h"

namespace morvandel {

/// A list whose members count from 1, as in the input files: `layers(1)` is the top layer.
/// The checked build tests the bounds. A long list lies in huge pages where the system gives them.
template <class T, class Storage = std::vector<T, HugePageAllocator<T>>>
class Numbered {
public:
    Numbered() = default;
    explicit Numbered(int count, const T& value = {}) : items_(static_cast<std::size_t>(count), value) {}

    T& operator()(int number) { return items_[static_cast<std::size_t>(number - 1)]; }
    const T& operator()(int number) const { return items_[static_cast<std::size_t>(number - 1)]; }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool has(int number) const { return number >= 1 && number <= size(); }

    T* begin() { return items_.data(); }
    T* end() { return items_.data() + items_.size(); }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + items_.size(); }

    T& last() { return items_.back(); }
    const T& last() const { return items_.back(); }

    void fill(const T& value) {
        for (T& item : items_) item = value;
    }

    T& add(T item = {}) { return items_.emplace_back(std::move(item)); }
    void insert(int number, T item) { items_.insert(items_.begin() + (number - 1), std::move(item)); }
    void resize(int count) { items_.resize(static_cast<std::size_t>(count)); }
    void reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }

private:
    Storage items_{};
};

/// A numbered list of fixed length, held in its owner.
template <class T, std::size_t count>
using NumberedArray = Numbered<T, std::array<T, count>>;

template <class T>
using Monthly = NumberedArray<T, 12>;

/// One value for each time step of the day, or for each hour. Empty in a run that does not need it.
using Series = Numbered<float>;

}  // namespace morvandel
