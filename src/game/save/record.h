#pragma once
// A record: a fixed sequence of numbers, one a line, written by its writer and read back in
// the same order by its reader. Each record type lists its fields once, in a visitor
//
//     struct SomeRecord {
//         static constexpr int length = 3;
//         template <class S, class F> static void fields(S& s, F&& f) { f(s.a); f(s.b); f(s.c); }
//     };
//
// and that one list serves both directions, so writer and reader cannot disagree. The object
// is a template parameter: one record can be written from, or read into, any type that holds
// fields of those names (the global state, the start object, a new squad's defaults).

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/storage.h"
#include "game/core/code.h"

namespace holdout {

/// The number under a field: a plain double, or the value of a code.
inline double& field_value(double& v) {
    return v;
}
inline const double& field_value(const double& v) {
    return v;
}
template <class E>
double& field_value(Code<E>& c) {
    return c.value;
}
template <class E>
const double& field_value(const Code<E>& c) {
    return c.value;
}

/// A number read from a file. A word already reads as 0; NaN and infinity do too, so no
/// field ever holds a value that compares strangely or grows without end.
inline double sane_value(double v) {
    return std::isfinite(v) ? v : 0.0;
}

/// The record's text: every field in order, one a line.
template <class Record, class S>
std::string record_text(const S& s) {
    engine::RecordWriter w;
    Record::fields(s, [&w](const auto& field) { w.number(field_value(field)); });
    return w.str();
}

/// How many fields the record's list visits; tests hold this against `Record::length`.
template <class Record, class S>
int visited_fields(const S& s) {
    int n = 0;
    Record::fields(s, [&n](const auto&) { ++n; });
    return n;
}

/// Assigns every field from the reader, in order; past the end of the file a field gets 0.
template <class Record, class S>
void read_fields(S& s, engine::RecordReader& r) {
    Record::fields(s, [&r](auto& field) { field_value(field) = sane_value(r.next()); });
}

/// Stages the record as the whole content of `file`.
template <class Record, class S>
void save_record(engine::Storage& storage, std::string_view file, const S& s) {
    storage.write(std::string(file), record_text<Record>(s));
}

/// Brings a number read from a file into [lo, hi]; a number already there stays as it was.
inline void keep_within(double& v, double lo, double hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
}

/// A whole number from `lo` to `hi`.
inline bool whole_within(double v, double lo, double hi) {
    return v >= lo && v <= hi && v == std::floor(v);
}

/// Reads `file` into every field of the record. Returns how many values the file held (0 when
/// it is missing), so a caller that needs a whole record can tell a short one. A record that
/// knows the sound ranges of its fields (`Record::settle`) then brings what it read into them,
/// so a damaged file cannot put a soldier, the squad or a code out of the game's reach.
template <class Record, class S>
std::size_t load_record(const engine::Storage& storage, std::string_view file, S& s) {
    engine::RecordReader r(storage.read(std::string(file)));
    read_fields<Record>(s, r);
    if constexpr (requires { Record::settle(s); }) Record::settle(s);
    return r.size();
}

/// How many values a stored file holds; 0 when it does not exist.
inline std::size_t stored_values(const engine::Storage& storage, std::string_view file) {
    return engine::RecordReader(storage.read(std::string(file))).size();
}

}  // namespace holdout
