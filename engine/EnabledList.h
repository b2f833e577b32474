#pragma once
// The world's lists of enabled components, one per component type: a component joins its type's
// list when its OnEnable runs and leaves it when its OnDisable runs, so the list reads in enable
// order. Read them through World::Enabled<T>().

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// One type's list. A component that leaves leaves a gap (nullptr) that readers skip; at the end of a
// frame in which its gaps reach a quarter of it, the world closes them, keeping the order.
struct EnabledList {
    std::vector<Component*> items;
    size_t count = 0; // entries that are not gaps
};

// Placed components in creation order. A freed component leaves a gap (nullptr) at once; the gaps are
// closed, keeping the order, only once they are a quarter of the list, so that freeing a few of
// many components costs no pass over all of them.
struct ComponentList {
    std::vector<Component*> items;
    size_t gaps = 0;
};

// The components of a ComponentList, skipping its gaps.
class ComponentRange {
public:
    explicit ComponentRange(const ComponentList& list) : list_(list) {}

    class Iterator {
    public:
        Iterator(const std::vector<Component*>& items, size_t i) : items_(items), i_(i) { Skip(); }
        Component* operator*() const { return items_[i_]; }
        Iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

    private:
        void Skip() {
            while (i_ < items_.size() && !items_[i_])
                ++i_;
        }
        const std::vector<Component*>& items_;
        size_t i_;
    };

    Iterator begin() const { return Iterator(list_.items, 0); }
    Iterator end() const { return Iterator(list_.items, list_.items.size()); }

private:
    const ComponentList& list_;
};

// The enabled components of exactly type T (not of its subclasses), in enable order. Reading
// by index, so components enabled while a loop runs join its end instead of breaking it.
template <class T>
class EnabledRange {
public:
    explicit EnabledRange(const EnabledList* list) : list_(list) {}

    class Iterator {
    public:
        Iterator(const EnabledList* list, size_t i) : list_(list), i_(i) { Skip(); }
        T* operator*() const { return static_cast<T*>(list_->items[i_]); }
        Iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator&) const { return list_ && i_ < list_->items.size(); }

    private:
        void Skip() {
            while (list_ && i_ < list_->items.size() && !list_->items[i_])
                ++i_;
        }
        const EnabledList* list_;
        size_t i_;
    };

    Iterator begin() const { return Iterator(list_, 0); }
    Iterator end() const { return Iterator(nullptr, 0); }
    size_t size() const { return list_ ? list_->count : 0; }
    bool empty() const { return size() == 0; }
    // The earliest enabled one, or nullptr.
    T* front() const {
        for (T* t : *this)
            return t;
        return nullptr;
    }
    // Fills `out` (cleared first) for code that wants indices.
    void CopyTo(std::vector<T*>& out) const {
        out.clear();
        if (!list_) return;
        // Without a branch per entry: a list can be a quarter gaps, scattered, and a branch on each
        // would be mispredicted at most of them.
        out.resize(list_->items.size());
        size_t kept = 0;
        for (Component* c : list_->items) {
            out[kept] = static_cast<T*>(c);
            kept += c != nullptr;
        }
        out.resize(kept);
    }

private:
    const EnabledList* list_;
};

} // namespace engine
