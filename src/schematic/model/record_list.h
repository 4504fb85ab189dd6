// The lists of a sheet: singly linked, their records in a record pool.
#pragma once

#include "foundation/app/pool.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace quastell::schematic {

/// Owns its records, which keep their address for as long as they are listed. The pool must outlive the list.
template <class Record>
class RecordList {
    struct Node {
        explicit Node(Record&& content) : record(std::move(content)) {}

        Record record;
        Node* next = nullptr;
    };

    template <class Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        explicit Iterator(Node* node = nullptr) : node_(node) {}

        Value& operator*() const { return node_->record; }
        Value* operator->() const { return &node_->record; }
        Iterator& operator++() { return *this = Iterator(node_->next); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(node_->next)); }
        bool operator==(const Iterator&) const = default;

    private:
        Node* node_;
    };

public:
    using RecordPool = Pool<Node>;
    using value_type = Record;
    using iterator = Iterator<Record>;
    using const_iterator = Iterator<const Record>;

    explicit RecordList(RecordPool& pool) : pool_(&pool) {}
    RecordList(RecordList&& other) noexcept
        : pool_(other.pool_),
          first_(std::exchange(other.first_, nullptr)),
          last_(std::exchange(other.last_, nullptr)) {}
    RecordList& operator=(RecordList other) noexcept {
        std::swap(pool_, other.pool_);
        std::swap(first_, other.first_);
        std::swap(last_, other.last_);
        return *this;
    }
    ~RecordList() { clear(); }

    iterator begin() { return iterator(first_); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(first_); }
    const_iterator end() const { return const_iterator(); }
    bool empty() const { return first_ == nullptr; }
    RecordPool& pool() const { return *pool_; }

    /// Puts the record at the head.
    Record& list_push(Record record) {
        Node* node = pool_->create(std::move(record));
        node->next = std::exchange(first_, node);
        if (!last_)
            last_ = node;
        return node->record;
    }

    Record& list_append(Record record) {
        Node* node = pool_->create(std::move(record));
        (last_ ? last_->next : first_) = node;
        last_ = node;
        return node->record;
    }

    /// Takes this very record out and hands over its content; nothing when it is not in the list.
    std::optional<Record> list_unlink(const Record& record) {
        Node* previous = nullptr;
        for (Node* node = first_; node; previous = std::exchange(node, node->next)) {
            if (&node->record != &record)
                continue;
            (previous ? previous->next : first_) = node->next;
            if (last_ == node)
                last_ = previous;
            std::optional<Record> content = std::move(node->record);
            pool_->destroy(node);
            return content;
        }
        return std::nullopt;
    }

    void clear() {
        while (first_)
            pool_->destroy(std::exchange(first_, first_->next));
        last_ = nullptr;
    }

    /// Visits the records in order until `visit` answers false, and gives that record; null when none stopped it.
    /// `visit` may unlink the record that it is given.
    template <class Visit>
    Record* walk(Visit&& visit) {
        for (iterator next = begin(); next != end();)
            if (Record& record = *next++; !visit(record))
                return &record;
        return nullptr;
    }

    template <class Visit>
    const Record* walk(Visit&& visit) const {
        for (const_iterator next = begin(); next != end();)
            if (const Record& record = *next++; !visit(record))
                return &record;
        return nullptr;
    }

private:
    RecordPool* pool_;
    Node* first_ = nullptr;
    Node* last_ = nullptr;
};

/// Moves a record of `source` to the head of `target` and gives its new place; null when it was not listed.
template <class Record>
Record* list_move(RecordList<Record>& target, RecordList<Record>& source, const Record& record) {
    std::optional<Record> content = source.list_unlink(record);
    return content ? &target.list_push(std::move(*content)) : nullptr;
}

} // namespace quastell::schematic
