// Writing Vilk files: header and item descriptions, streamed values, statistics patched into
// the header, and an atomic rename into place.
#include "libs/pexa/VilkWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/VilkDataType.h"
#include "core/rimo/rimo.h"
#include "libs/pexa/VilkEncoding.h"
#include "platform/CivilDate.h"

namespace vilk {
namespace {

// Once the buffered bytes reach this size (1 MiB) they are written out. Append also encodes at
// most this many bytes per round, which is 262144 floats or 131072 doubles.
constexpr std::size_t kFlushSize = 1 << 20;
/// Most values one item may hold (2^48, 1 PiB of doubles).
constexpr std::uint64_t kMaxValues = 1ull << 48;

// Always returns false, so a check can end with `return Fail(...)`. The text is stored only when
// the caller gave a place for it.
bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// A given type text wins. Otherwise the key is looked up by the numeric type, and the result is
// empty when the lookup yields no text.
std::string TypeText(const ItemDesc& item) {
    if (!item.typeText.empty()) return item.typeText;
    const char* text = nullptr;
    rimoGetItemTypeKey(item.type, &text);
    return text ? text : "";
}

// A given text wins, and unit 0 with no text stays empty without any lookup. Only a nonzero unit
// with an empty text is looked up.
std::string UnitText(int unit, const std::string& given) {
    if (!given.empty() || unit == 0) return given;
    const char* text = nullptr;
    rimoGetUnitKey(unit, &text);
    return text ? text : "";
}

// Product of the axis counts, so an axis with no counts gives 1 point. There is no bound here;
// CheckItem caps the product at 2^40 before this is used.
std::uint64_t Points(const AxisDesc& axis) {
    std::uint64_t points = 1;
    for (int c : axis.counts) points *= static_cast<std::uint64_t>(c);
    return points;
}

// Texts are stored zero-terminated in the reader's model: a zero byte inside one would end it
// early, and the reader refuses such a file.
bool CheckText(const std::string& text, const std::string& where, std::string* error) {
    // The text is searched for an embedded zero byte.
    if (text.find('\0') != std::string::npos)
        return Fail(error, where + ": a text may not hold a zero byte");
    return true;
}

// Whether a value fits a single-precision item: NaN and the infinities are stored as they are;
// a finite value beyond the float range would silently become infinite.
bool FitsFloat(double v) {
    // For example, 1e39 is finite and above FLT_MAX (about 3.4e38), so it fails. Infinity and NaN
    // pass.
    return !std::isfinite(v) || std::fabs(v) <= static_cast<double>(FLT_MAX);
}

// Validates one item description. `where` prefixes each message, as in "items[2].axis.counts", so
// the caller can tell which field failed.
bool CheckItem(const ItemDesc& item, const std::string& where, std::string* error) {
    if (!CheckText(item.name, where + ".name", error) ||
        !CheckText(item.typeText, where + ".type_text", error) ||
        !CheckText(item.unitText, where + ".unit_text", error))
        return false;
    if (!VilkIsStoredDataType(item.dataType))
        return Fail(error, where + ".data_type: must be 1 (float) or 2 (double)");
    // Only float items are range-checked. With no values given, WriteFile generates a ramp between
    // min and max, so those two endpoints are checked instead.
    if (item.dataType == kVilkDataFloat) {
        for (std::size_t k = 0; k < item.values.size(); ++k)
            if (!FitsFloat(item.values[k]))
                return Fail(error, where + ".values[" + std::to_string(k) +
                                       "]: out of the single-precision range of data_type 1");
        if (item.values.empty()) {
            if (!FitsFloat(item.rampMin))
                return Fail(error,
                            where + ".min: out of the single-precision range of data_type 1");
            if (!FitsFloat(item.rampMax))
                return Fail(error,
                            where + ".max: out of the single-precision range of data_type 1");
        }
    }
    const AxisDesc& axis = item.axis;
    const VilkAxisKindInfo kind = VilkAxisKindInfoOf(axis.kind);
    // Kinds that the kind table does not know are refused before their counts are used.
    if (kind.grid == VilkGrid::kUnknown)
        return Fail(error, where + ".axis.kind: unknown axis kind");
    const int dims = kind.dimensions;
    if (axis.counts.size() != static_cast<std::size_t>(dims))
        return Fail(error,
                    where + ".axis.counts: axis kind needs " + std::to_string(dims) + " counts");
    // The running product is compared after each factor. For example, counts {1024, 1024, 1024}
    // give 2^30 and pass, while a product above 2^40 is refused.
    std::uint64_t points = 1;
    for (int c : axis.counts) {
        if (c < 1) return Fail(error, where + ".axis.counts: counts must be positive");
        points *= static_cast<std::uint64_t>(c);
        if (points > (1ull << 40)) return Fail(error, where + ".axis.counts: grid too large");
    }
    // Equidistant axes need one interval per dimension; origins are optional and default to 0 in
    // EncodeItem. Non-equidistant axes need one coordinate per count in each dimension.
    // Curvilinear axes need one coordinate per grid point in every list. For counts {3, 4}, that
    // means lists of 3 and 4 values, or of 12 and 12.
    switch (kind.grid) {
        case VilkGrid::kEquidistant:
            if (axis.intervals.size() != axis.counts.size())
                return Fail(error, where + ".axis.intervals: one interval per dimension needed");
            if (!axis.origins.empty() && axis.origins.size() != axis.counts.size())
                return Fail(error, where + ".axis.origins: one origin per dimension needed");
            if (!axis.coordinates.empty())
                return Fail(error, where + ".axis.coordinates: not allowed for this axis kind");
            break;
        case VilkGrid::kNonEquidistant:
        case VilkGrid::kCurvilinear:
            if (axis.coordinates.size() != axis.counts.size())
                return Fail(error, where + ".axis.coordinates: one list per dimension needed");
            for (std::size_t d = 0; d < axis.coordinates.size(); ++d) {
                std::uint64_t want = kind.grid == VilkGrid::kNonEquidistant
                                         ? static_cast<std::uint64_t>(axis.counts[d])
                                         : points;
                if (axis.coordinates[d].size() != want)
                    return Fail(error, where + ".axis.coordinates: list " + std::to_string(d) +
                                           " needs " + std::to_string(want) + " values");
            }
            if (!axis.intervals.empty())
                return Fail(error, where + ".axis.intervals: not allowed for this axis kind");
            break;
        default:
            // Grids other than the three above take neither intervals nor coordinates. Origins are
            // not examined in this case.
            if (!axis.intervals.empty() || !axis.coordinates.empty())
                return Fail(error, where + ".axis: an item without axis has no intervals");
    }
    return true;
}

// Writes one item description as fixed-width fields and length-carrying texts. Its length depends
// only on the description and never on offset, count or statistics. Open relies on this to size
// the header before the offsets are known.
void EncodeItem(Encoder& out, const ItemDesc& item, std::uint64_t valueOffset,
                std::uint64_t valueCount, bool hasStats, double minimum, double maximum,
                std::size_t* statsPos) {
    out.Text(item.name);
    out.I32(item.type);
    out.Text(TypeText(item));
    out.I32(item.unit);
    out.Text(UnitText(item.unit, item.unitText));
    out.I32(item.dataType);
    out.U8(item.unitConversion ? 1 : 0);
    // Records where the has-statistics flag starts, so that Commit can overwrite that flag and the
    // two extremes in place.
    if (statsPos) *statsPos = out.Size();
    out.U8(hasStats ? 1 : 0);
    out.F64(minimum);
    out.F64(maximum);
    const AxisDesc& axis = item.axis;
    out.I32(axis.kind);
    out.I32(axis.unit);
    out.Text(UnitText(axis.unit, std::string()));
    out.U32(static_cast<std::uint32_t>(axis.counts.size()));
    for (int c : axis.counts) out.U64(static_cast<std::uint64_t>(c));
    // Equidistant axes store one origin per dimension, then the intervals. Other axes store each
    // coordinate list with its length in front. An item without an axis has no lists, so nothing
    // follows here.
    if (VilkIsEquidistant(axis.kind)) {
        for (std::size_t d = 0; d < axis.counts.size(); ++d)
            out.F32(d < axis.origins.size() ? axis.origins[d] : 0.0f);
        for (float v : axis.intervals) out.F32(v);
    } else {
        for (const auto& list : axis.coordinates) {
            out.U64(list.size());
            for (float v : list) out.F32(v);
        }
    }
    out.U64(valueOffset);
    out.U64(valueCount);
}

// Write state of one item. It holds the number of values the item needs, the file offset of its
// first value, and how many values have arrived.
struct Slot {
    const ItemDesc* desc = nullptr;
    std::uint64_t count = 0;
    std::uint64_t offset = 0;
    std::uint64_t written = 0;
    std::size_t statsPos = 0;  ///< position of the statistics in the header (dynamic items)
    /// Running extremes of the values that are not NaN; they cross (minimum > maximum) until
    /// the first such value arrives, which is how an item of only NaN ends up without any.
    double minimum = HUGE_VAL;
    double maximum = -HUGE_VAL;

    // The extremes have crossed unless at least one non-NaN value arrived. Without statistics,
    // both extremes read as 0.
    bool HasStats() const { return minimum <= maximum; }
    double Minimum() const { return HasStats() ? minimum : 0.0; }
    double Maximum() const { return HasStats() ? maximum : 0.0; }
};

// Stores `value` little-endian at `out`.
template <typename T>
void StoreLittleEndian(char* out, T value) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // On a little-endian host the in-memory bytes are already in file order. On other hosts they
    // are reversed.
    std::memcpy(out, &value, sizeof value);
#else
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (std::size_t b = 0; b < sizeof value; ++b) out[b] = bytes[sizeof value - 1 - b];
#endif
}

// Encodes `count` values as `Stored` (float or double) at `out` and widens the slot's extremes.
// NaN fails both comparisons, so it never moves them.
template <typename Stored, typename T>
void StoreValues(const T* values, std::size_t count, char* out, Slot& slot) {
    // Extremes are taken from the value after conversion, so a float item's statistics match what
    // is stored. For example, 0.1 becomes about 0.10000000149.
    double low = slot.minimum, high = slot.maximum;
    for (std::size_t k = 0; k < count; ++k) {
        const Stored stored = static_cast<Stored>(values[k]);
        StoreLittleEndian(out + k * sizeof(Stored), stored);
        const double v = static_cast<double>(stored);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    slot.minimum = low;
    slot.maximum = high;
}

// Temporary files being written, for the signal handler: fixed slots of pointers to the
// writers' own path texts, changed only with atomic operations so that the handler may read them.
constexpr std::size_t kPendingSlots = 16;
// Static storage starts every slot as null, which marks it as free.
std::atomic<const char*> g_pending[kPendingSlots];

// Claims the first free slot. When all 16 slots are in use, the path is not recorded, and the
// signal handler will not remove it.
void RegisterPending(const char* path) {
    for (auto& slot : g_pending) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) return;
    }
}

// Compares pointers, not texts, so it must be given the same pointer that was registered. The
// writer passes `temp.c_str()` from an unchanged string.
void UnregisterPending(const char* path) {
    for (auto& slot : g_pending) {
        const char* expected = path;
        if (slot.compare_exchange_strong(expected, nullptr)) return;
    }
}

// Removes every temporary file being written, then lets the signal take its default course, so
// that the process ends as the signal says. Only async-signal-safe calls.
extern "C" void RemovePendingOnSignal(int signal) {
    // exchange takes each path out of its slot, so a path is unlinked at most once. Restoring the
    // default action and raising again ends the process with the signal's own status.
    for (auto& slot : g_pending)
        if (const char* path = slot.exchange(nullptr)) ::unlink(path);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Whether an existing target may be replaced: only a regular file (or a link to one) is. A
// device, a FIFO, a socket or a folder under the target name would be replaced by the rename.
bool TargetReplaceable(const std::string& path, std::string* error) {
    // When stat fails, usually because nothing exists under the name, the path counts as free.
    // stat follows links, so a link to a regular file passes.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    return Fail(error, "not a regular file: only a new path or a regular file can be written");
}

}  // namespace

// Installs the cleanup handler for three termination signals. Each uses an empty mask and no
// flags.
void RemoveTemporaryFilesOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous;
        // Signals whose handler was SIG_IGN are skipped, and so are those whose current action
        // cannot be read.
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;  // an ignored signal (nohup) stays ignored
        struct sigaction action {};
        action.sa_handler = RemovePendingOnSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

// A dynamic item holds its grid once per time step when there are two or more steps. For example,
// a 10 by 20 grid over 24 steps needs 4800 values. With 0 or 1 steps, and for static items, the
// grid is stored once.
std::uint64_t ValueCount(const FileDesc& file, const ItemDesc& item, bool dynamic) {
    std::uint64_t points = Points(item.axis);
    if (dynamic && file.time.steps > 1) points *= static_cast<std::uint64_t>(file.time.steps);
    return points;
}

// Validates the whole description before anything is created on disk. It stops at the first
// problem and names the field in `error`.
bool CheckDesc(const FileDesc& desc, std::string* error) {
    if (!CheckText(desc.title, "title", error) ||
        !CheckText(desc.projection.wkt, "projection.wkt", error) ||
        !CheckText(desc.time.unitText, "time.unit_text", error) ||
        !CheckText(desc.time.startDate, "time.start_date", error) ||
        !CheckText(desc.time.startTime, "time.start_time", error))
        return false;
    const TimeDesc& t = desc.time;
    if (!TimeAxisIsKnown(t.kind)) return Fail(error, "time.kind: must be 0 to 4");
    if (t.steps < 0) return Fail(error, "time.steps: must not be negative");
    bool neq = TimeAxisIsNonEquidistant(t.kind);
    if (neq && t.positions.size() != static_cast<std::size_t>(t.steps))
        return Fail(error, "time.positions: needs one position per time step");
    if (!neq && !t.positions.empty())
        return Fail(error, "time.positions: only for non-equidistant time axes");
    // Only calendar time axes carry a start date and time. The day must lie within VqDaysInMonth
    // for the given year and month.
    if (TimeAxisIsCalendar(t.kind)) {
        int date[3], time[3];
        if (!VqReadFixedForm(t.startDate, '-', date) || date[1] < 1 || date[1] > 12 ||
            date[2] < 1 || date[2] > VqDaysInMonth(date[0], date[1]))
            return Fail(error, "time.start_date: must be \"YYYY-MM-DD\"");
        if (!VqReadFixedForm(t.startTime, ':', time) || time[0] > 23 || time[1] > 59 ||
            time[2] > 59)
            return Fail(error, "time.start_time: must be \"HH:MM:SS\"");
    }
    for (std::size_t i = 0; i < desc.items.size(); ++i) {
        const std::string where = "items[" + std::to_string(i) + "]";
        if (!CheckItem(desc.items[i], where, error)) return false;
        // A dynamic item holds its grid once per time step; the product must stay far from
        // overflowing the 64-bit offsets of the file.
        if (t.steps > 1 &&
            Points(desc.items[i].axis) > kMaxValues / static_cast<std::uint64_t>(t.steps))
            return Fail(error, where + ".axis.counts: grid too large for the time steps");
    }
    for (std::size_t i = 0; i < desc.staticItems.size(); ++i)
        if (!CheckItem(desc.staticItems[i], "static_items[" + std::to_string(i) + "]", error))
            return false;
    return true;
}

// State of one open writer. `slots` points into this object's own copy of the description, so that
// copy must not be changed while the slots are in use.
struct Writer::Impl {
    FileDesc desc;
    std::string target;
    std::string temp;
    int fd = -1;
    std::string header;
    // The slot order is also the order in which values must be written and the order of their
    // regions in the file.
    std::vector<Slot> slots;  ///< dynamic items, then static items
    std::size_t dynamicCount = 0;
    // Index of the slot that receives the next value.
    std::size_t current = 0;
    std::string buffer;
    std::uint64_t position = 0;  ///< bytes written so far
    bool failed = false;

    // A writer destroyed before Commit removes its temporary file.
    ~Impl() { Discard(); }

    // After Commit, `temp` is already empty, so the renamed file is not unlinked. The file is
    // unlinked before it is unregistered, so a signal in between only repeats an unlink of a
    // missing file.
    void Discard() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!temp.empty()) {
            ::unlink(temp.c_str());
            UnregisterPending(temp.c_str());
        }
        temp.clear();
    }

    // Any failure after Open is final. The writer is marked failed and its temporary file is
    // removed.
    bool Error(std::string* error, const std::string& text) {
        failed = true;
        Discard();
        return Fail(error, text);
    }

    // Retries writes interrupted by a signal and continues after partial writes. A write that
    // returns 0 is treated as a failure.
    bool WriteAll(const char* data, std::size_t size, std::string* error) {
        while (size > 0) {
            ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Error(error, "cannot write " + temp + ": " + std::strerror(errno));
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // The buffer is emptied even when the write failed; the writer is then already discarded.
    bool Flush(std::string* error) {
        if (buffer.empty()) return true;
        bool ok = WriteAll(buffer.data(), buffer.size(), error);
        buffer.clear();
        return ok;
    }

    // Each slot holds at least one value, because counts are positive, so this stops at the first
    // slot still missing values.
    void SkipFull() {
        while (current < slots.size() && slots[current].written == slots[current].count) ++current;
    }

    // Values fill the slots in order, and one call may span several items. For example, with items
    // of 3 and 5 values, writing 4 values completes the first item and starts the second.
    template <typename T>
    bool Append(const T* values, std::size_t count, std::string* error) {
        if (failed || fd < 0) return Fail(error, "writer is not open");
        std::size_t i = 0;
        while (i < count) {
            SkipFull();
            if (current >= slots.size()) return Error(error, "more values than the items hold");
            Slot& slot = slots[current];
            std::size_t take = static_cast<std::size_t>(
                std::min<std::uint64_t>(count - i, slot.count - slot.written));
            const std::size_t width = VilkDataTypeSize(slot.desc->dataType);
            // Encode at most one flush's worth at a time, so one huge call does not hold a
            // second copy of its values.
            take = std::min(take, kFlushSize / width);
            // All values of a float round are checked before any of them is encoded into the
            // buffer.
            if (width == 4) {
                for (std::size_t k = 0; k < take; ++k)
                    if (!FitsFloat(static_cast<double>(values[i + k])))
                        return Error(error, "item \"" + slot.desc->name + "\": value " +
                                                std::to_string(slot.written + k) +
                                                " is out of the single-precision range");
            }
            // The header is the first thing in the buffer, so it reaches the file before any
            // values. Commit later overwrites it at offset 0.
            const std::size_t at = buffer.size();
            buffer.resize(at + take * width);
            if (width == 4)
                StoreValues<float>(values + i, take, &buffer[at], slot);
            else
                StoreValues<double>(values + i, take, &buffer[at], slot);
            slot.written += take;
            i += take;
            if (buffer.size() >= kFlushSize && !Flush(error)) return false;
        }
        return true;
    }
};

// Each Open builds a fresh state. The old state's destructor removes any temporary file from an
// earlier, uncommitted use.
Writer::Writer() : m_impl(std::make_unique<Impl>()) {}
Writer::~Writer() = default;

bool Writer::Open(const std::string& path, const FileDesc& desc, std::string* error) {
    m_impl = std::make_unique<Impl>();
    Impl& w = *m_impl;
    if (!CheckDesc(desc, error)) {
        w.failed = true;
        return false;
    }
    w.desc = desc;
    w.target = path;

    // Layout: prefix, header fields, dynamic item descriptions, every item's values, then the
    // static block. Offsets are known in advance because every description has a fixed size.
    Encoder head;
    // The header-size field is patched by byte index 16 below. The static-block fields are patched
    // at kStaticOffsetPos in Commit.
    head.Raw(kMagic, sizeof kMagic);
    head.U32(kVersion);
    head.U32(0);
    head.U64(0);  // header size, patched below
    head.U64(0);  // static block offset, patched at Commit
    head.U64(0);  // static item count
    head.U64(0);  // static block size
    head.Text(desc.title);
    head.I32(desc.fileType);
    head.I32(desc.dataType);
    head.U8(desc.projection.present ? 1 : 0);
    head.Text(desc.projection.present ? desc.projection.wkt : std::string());
    head.F64(desc.projection.longitude);
    head.F64(desc.projection.latitude);
    head.F64(desc.projection.orientation);
    const TimeDesc& t = desc.time;
    head.I32(t.kind);
    head.I32(t.unit);
    head.Text(UnitText(t.unit, t.unitText));
    head.Text(TimeAxisIsCalendar(t.kind) ? t.startDate : std::string());
    head.Text(TimeAxisIsCalendar(t.kind) ? t.startTime : std::string());
    head.F64(t.start);
    head.F64(t.step);
    head.F64(t.span);
    head.I64(t.steps);
    head.I64(t.index);
    head.U64(t.positions.size());
    for (double p : t.positions) head.F64(p);
    head.U64(w.desc.items.size());

    // Dynamic items come first and are multiplied by the time steps; static items follow and are
    // not.
    w.dynamicCount = w.desc.items.size();
    for (const auto& item : w.desc.items) {
        Slot s;
        s.desc = &item;
        s.count = ValueCount(w.desc, item, true);
        w.slots.push_back(s);
    }
    for (const auto& item : w.desc.staticItems) {
        Slot s;
        s.desc = &item;
        s.count = ValueCount(w.desc, item, false);
        w.slots.push_back(s);
    }
    // The description size does not depend on the offsets, so encode once to learn it.
    std::uint64_t headerSize = head.Size();
    for (std::size_t i = 0; i < w.dynamicCount; ++i) {
        Encoder probe;
        EncodeItem(probe, *w.slots[i].desc, 0, 0, false, 0, 0, nullptr);
        headerSize += probe.Size();
    }
    // Value regions follow the header back to back. For example, with a 300-byte header, an item
    // of 100 doubles occupies bytes 300 to 1099, and the next item starts at 1100.
    std::uint64_t offset = headerSize;
    for (auto& s : w.slots) {
        s.offset = offset;
        offset += s.count * VilkDataTypeSize(s.desc->dataType);
    }
    for (std::size_t i = 0; i < w.dynamicCount; ++i) {
        Slot& s = w.slots[i];
        EncodeItem(head, *s.desc, s.offset, s.count, false, 0, 0, &s.statsPos);
    }
    w.header = head.Bytes();
    // Stores headerSize little-endian in the eight bytes starting at index 16.
    for (int k = 0; k < 8; ++k) w.header[16 + k] = static_cast<char>(headerSize >> (8 * k));

    // Checked before the temporary file exists, so a refused target leaves nothing behind.
    if (!TargetReplaceable(path, error)) {
        w.failed = true;
        return false;
    }
    // The temporary file is hidden and placed in the target's folder so that the later rename
    // stays within one folder. For "/data/a.vilk" the pattern is "/data/.a.vilk.tmpXXXXXX"; for
    // "a.vilk" it is ".a.vilk.tmpXXXXXX" in the current folder. A path ending in '/' has no base
    // name and is refused.
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) return w.Error(error, "no file name in " + path);
    std::string pattern =
        (slash == std::string::npos ? std::string() : folder) + "." + base + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp creates the file with mode 0600. The fchmod below gives 0644 less the umask, as an
    // ordinary file creation would.
    w.fd = ::mkstemp(name.data());
    if (w.fd < 0)
        return w.Error(error, "cannot create a file in " + folder + ": " + std::strerror(errno));
    w.temp = name.data();
    RegisterPending(w.temp.c_str());
    ::fchmod(
        w.fd, 0644 & ~[] {
            // The umask can only be read by setting it, so it is set to 0 and restored at once.
            // The change is process-wide while it lasts.
            mode_t m = ::umask(0);
            ::umask(m);
            return m;
        }());
    // The header goes out first with zero statistics and zero static fields. Commit rewrites it
    // with the final values.
    w.buffer = w.header;
    w.position = 0;
    return true;
}

bool Writer::Write(const double* values, std::size_t count, std::string* error) {
    return m_impl->Append(values, count, error);
}

bool Writer::Write(const float* values, std::size_t count, std::string* error) {
    return m_impl->Append(values, count, error);
}

// Finishes the file. Every item must be complete; the static block is appended, the header is
// rewritten, and the file is synced, closed and renamed over the target.
bool Writer::Commit(std::string* error) {
    Impl& w = *m_impl;
    if (w.failed || w.fd < 0) return Fail(error, "writer is not open");
    w.SkipFull();
    if (w.current < w.slots.size())
        return w.Error(error, "item \"" + w.slots[w.current].desc->name + "\" lacks values");
    // Static block: each description preceded by its length.
    std::uint64_t staticOffset =
        w.slots.empty()
            ? w.header.size()
            : w.slots.back().offset +
                  w.slots.back().count * VilkDataTypeSize(w.slots.back().desc->dataType);
    Encoder block;
    // Static descriptions carry their final statistics, because they are written after all values
    // are known. Each is preceded by its length.
    for (std::size_t i = w.dynamicCount; i < w.slots.size(); ++i) {
        const Slot& s = w.slots[i];
        Encoder one;
        EncodeItem(one, *s.desc, s.offset, s.count, s.HasStats(), s.Minimum(), s.Maximum(),
                   nullptr);
        block.U64(one.Size());
        block.Raw(one.Bytes().data(), one.Size());
    }
    w.buffer.append(block.Bytes());
    if (!w.Flush(error)) return false;

    // Patch the statistics of the dynamic items and the static block into the header.
    for (std::size_t i = 0; i < w.dynamicCount; ++i) {
        const Slot& s = w.slots[i];
        Encoder stats;
        stats.U8(s.HasStats() ? 1 : 0);
        stats.F64(s.Minimum());
        stats.F64(s.Maximum());
        w.header.replace(s.statsPos, stats.Size(), stats.Bytes());
    }
    Encoder prefix;
    prefix.U64(staticOffset);
    prefix.U64(w.slots.size() - w.dynamicCount);
    prefix.U64(block.Size());
    w.header.replace(kStaticOffsetPos, prefix.Size(), prefix.Bytes());
    // Rewrites the whole header at offset 0. A short write counts as a failure.
    if (::pwrite(w.fd, w.header.data(), w.header.size(), 0) !=
        static_cast<ssize_t>(w.header.size()))
        return w.Error(error, "cannot write " + w.temp + ": " + std::strerror(errno));
    // Syncing before the rename makes sure the contents are on disk before the target name can
    // show the new file.
    if (::fsync(w.fd) != 0)
        return w.Error(error, "cannot write " + w.temp + ": " + std::strerror(errno));
    // The descriptor is marked closed before Error runs, so Discard does not close it a second
    // time.
    if (::close(w.fd) != 0) {
        w.fd = -1;
        return w.Error(error, "cannot write " + w.temp + ": " + std::strerror(errno));
    }
    w.fd = -1;
    // The target is looked at again: something else may have appeared under its name.
    std::string reason;
    // If the target is now something other than a regular file, the temporary file is removed and
    // the target is left untouched.
    if (!TargetReplaceable(w.target, &reason)) return w.Error(error, reason);
    if (::rename(w.temp.c_str(), w.target.c_str()) != 0)
        return w.Error(error, "cannot rename to " + w.target + ": " + std::strerror(errno));
    // Unregistered only after the rename: a signal between the two finds no file to remove.
    UnregisterPending(w.temp.c_str());
    // The name is cleared so the destructor's Discard does not unlink the file that now carries
    // the target name.
    w.temp.clear();
    // Later Write or Commit calls fail with "writer is not open".
    w.failed = true;  // a committed writer takes no more values
    return true;
}

// Writes a whole file from a description. Each item uses its given values, which must match its
// value count exactly, or else a linear ramp from min to max. A failure returns early, and the
// Writer's destructor then removes the temporary file.
bool WriteFile(const std::string& path, const FileDesc& desc, std::string* error) {
    Writer writer;
    if (!writer.Open(path, desc, error)) return false;
    std::vector<double> chunk;
    auto stream = [&](const ItemDesc& item, bool dynamic) {
        std::uint64_t n = ValueCount(desc, item, dynamic);
        if (!item.values.empty()) {
            if (item.values.size() != n)
                return Fail(error,
                            "item \"" + item.name + "\": needs " + std::to_string(n) + " values");
            return writer.Write(item.values.data(), item.values.size(), error);
        }
        // Ramp values are produced in chunks of 65536. For n = 5, min 0 and max 1 they are 0,
        // 0.25, 0.5, 0.75 and 1; a single value takes min.
        for (std::uint64_t i = 0; i < n;) {
            chunk.clear();
            for (; i < n && chunk.size() < 65536; ++i)
                chunk.push_back(n == 1 ? item.rampMin
                                       : item.rampMin + (item.rampMax - item.rampMin) *
                                                            static_cast<double>(i) /
                                                            static_cast<double>(n - 1));
            if (!writer.Write(chunk.data(), chunk.size(), error)) return false;
        }
        return true;
    };
    // Dynamic items are streamed before static items, matching the slot order that Append fills.
    for (const auto& item : desc.items)
        if (!stream(item, true)) return false;
    for (const auto& item : desc.staticItems)
        if (!stream(item, false)) return false;
    return writer.Commit(error);
}

}  // namespace vilk
