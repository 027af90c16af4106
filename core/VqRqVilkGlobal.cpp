// CVqRqVilkGlobal: the request record, the validation driver and the file-wide checks.
#include "core/VqRqVilkGlobal.h"

#include "core/AxisLetter.h"
#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkGlobalRun.h"
#include "core/pexa/VilkDataType.h"
#include "libs/vqcart/VqCart.h"

using vq::detail::AllItems;
using vq::detail::FormatText;
using vq::detail::GlobalRun;
using vq::detail::GlobalTexts;
using vq::detail::LoadText;
using vq::detail::Verdict;

namespace {

// Bounds the index into the five-slot per-axis arrays, so that an axis such as 5 or -1 is rejected
// before any write; the checks and texts themselves only walk axes 1 to 4.
bool ValidAxis(int axis) {
    return axis >= 0 && axis <= 4;
}

// The file's projection text; empty when the file has none.
CString FileProjection(VilkHeader* header) {
    // A missing header, a nonzero result of the library call or a null text all give an empty
    // string; the text is copied into the CString before it is returned, and the projection checks
    // then treat the empty string like any other projection text.
    const char* text = nullptr;
    if (!header || vilkGetGeoInfoUTMProj(header, &text, nullptr, nullptr, nullptr) != 0 || !text)
        return CString();
    return CString(text);
}

}  // namespace

// Prepared is created here so that every setter can reset its texts without a null test, and so
// that IsVilkFileValid finds its item storage ready.
CVqRqVilkGlobal::CVqRqVilkGlobal() : m_pPrepared(std::make_unique<Prepared>()) {}
CVqRqVilkGlobal::~CVqRqVilkGlobal() {
    m_ItemTypes.RemoveAll();
}

// Each setter records its value, raises its own flag and m_bAnyRequest, then resets the prepared
// texts, so that the next validation with a buffer builds its messages with the new value.
void CVqRqVilkGlobal::Set_PexaFloat() {
    m_bPexaFloat = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_Dimensions(int count) {
    m_Dimensions = count;
    m_bDimensions = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_DynamicDimensions(int count) {
    m_DynamicDimensions = count;
    m_bDynamicDimensions = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_SameDimesionsAndSize() {
    m_bSameDimAndSize = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_SameDimesionsAndSizeAndEquidistant() {
    m_bSameDimAndSizeEq = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_DataType(int type) {
    m_DataType = type;
    m_bDataType = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_NoItems(int n) {
    m_NoItems = n;
    m_bNoItems = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_MinNoItems(int n) {
    m_MinNoItems = n;
    m_bMinNoItems = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_MaxNoItems(int n) {
    m_MaxNoItems = n;
    m_bMaxNoItems = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_ItemTypeForAllItems(CUIntArray* types) {
    m_ItemTypes.RemoveAll();
    if (types) m_ItemTypes.Copy(*types);
    m_bItemTypeAll = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_Projection(CString name, int mode) {
    m_Projection = name;
    m_ProjectionMode = mode;
    m_bProjection = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_ProjectionType(long type) {
    // Only two states are kept: any type other than the geographical one, for example 0, is stored
    // as kProjectionNotGeographical.
    m_ProjectionType =
        type == kProjectionGeographical ? kProjectionGeographical : kProjectionNotGeographical;
    m_bProjectionType = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

// The per-axis arrays have five slots; an axis number outside 0 to 4 would write past them, so
// such a call is ignored and records nothing.
void CVqRqVilkGlobal::Set_Interval(int axis, float interval) {
    if (!ValidAxis(axis)) return;
    m_Interval[axis] = interval;
    m_bInterval[axis] = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_DynamicInterval(int axis, float interval) {
    if (!ValidAxis(axis)) return;
    m_DynamicInterval[axis] = interval;
    m_bDynamicInterval[axis] = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_NoPoints(int axis, int count) {
    if (!ValidAxis(axis)) return;
    m_NoPoints[axis] = count;
    m_bNoPoints[axis] = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_NoPointsDynamic(int axis, int count) {
    if (!ValidAxis(axis)) return;
    m_NoPointsDynamic[axis] = count;
    m_bNoPointsDynamic[axis] = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_MinNoPoints(int axis, int count) {
    if (!ValidAxis(axis)) return;
    m_MinNoPoints[axis] = count;
    m_bMinNoPoints[axis] = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkGlobal::Set_SkipStaticItemCheck() {
    // Neither m_bAnyRequest is raised nor the texts reset, so skipping on its own never makes
    // IsVilkFileValid run a check, and no message depends on it.
    m_bSkipStatic = 1;
}

int CVqRqVilkGlobal::ItemsToRead() const {
    bool staticAxis = false, dynamicAxis = false;
    // Example: only Set_NoPointsDynamic(1, 10) gives dynamicAxis true and withStatic false, so the
    // result is 1; adding Set_NoPoints(2, 5) makes withStatic true and the result 2, or 1 again
    // when static items are skipped.
    for (int axis = 1; axis <= 4; ++axis) {
        staticAxis = staticAxis || m_bInterval[axis] || m_bNoPoints[axis] || m_bMinNoPoints[axis];
        dynamicAxis = dynamicAxis || m_bDynamicInterval[axis] || m_bNoPointsDynamic[axis];
    }
    const bool withStatic =
        m_bPexaFloat || m_bDimensions || m_bSameDimAndSizeEq || m_bSameDimAndSize || staticAxis;
    if (withStatic && !m_bSkipStatic) return 2;
    // Data type, projection and item count requests appear in neither expression: their checks
    // read the header alone, so by themselves they give 0.
    return withStatic || dynamicAxis || m_bDynamicDimensions || m_bItemTypeAll ? 1 : 0;
}

void CVqRqVilkGlobal::MakeTexts(Texts& t) {
    t.header = LoadText(IDS_VALIDATION_OF_GLOBAL_FILE_PROPERTIES);
    if (m_bPexaFloat) t.floatValues = LoadText(IDS_ALL_ITEMS_MUST_BE_OF_FLOATING);
    if (m_bDimensions)
        t.dimensions = FormatText(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC, m_Dimensions);
    if (m_bDynamicDimensions)
        t.dynamicDimensions =
            FormatText(IDS_ALL_DYNAMIC_ITEMS_MUST_BE_DIMENSIONAL, m_DynamicDimensions);
    if (m_bSameDimAndSizeEq)
        t.sameEquidistantKind = LoadText(IDS_THE_SPATIAL_COORDINATE_SYSTEM_SHALL_BE);
    if (m_bSameDimAndSize) t.sameKind = LoadText(IDS_THE_SPATIAL_COORDINATE_SYSTEM_HAS_NO);
    if (m_bSameDimAndSizeEq || m_bSameDimAndSize)
        t.sameSize = LoadText(IDS_ALL_ITEMS_SHALL_HAVE_THE_SAME);
    if (m_bDataType)
        t.dataType = FormatText(IDS_DATA_FILE_TYPE, GetDataFileTypeString(m_DataType).GetString());
    if (m_bProjection)
        t.projection =
            FormatText(m_ProjectionMode == 0 ? IDS_PROJECTION_EQUAL : IDS_PROJECTION_NOT_EQUAL,
                       m_Projection.GetString());
    if (m_bProjectionType)
        t.projectionType =
            LoadText(m_ProjectionType == kProjectionGeographical ? IDS_PROJECTION_GEOGRAPHICAL
                                                                 : IDS_PROJECTION_NOT_GEOGRAPHICAL);
    if (m_bNoItems) t.noItems = FormatText(IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE, m_NoItems);
    if (m_bMinNoItems)
        t.minNoItems = FormatText(IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE_6752, m_MinNoItems);
    if (m_bMaxNoItems)
        t.maxNoItems = FormatText(IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE_6757, m_MaxNoItems);
    if (m_bItemTypeAll) {
        // The lines show the requested list, whatever the file holds.
        t.itemTypes.Add(LoadText(IDS_ITEM_TYPES_OF_ALL_ITEMS));
        for (int i = 0; i < m_ItemTypes.GetSize(); ++i)
            t.itemTypes.Add(FormatText(
                IDS_ITEM_N_ITEM_TYPE, i + 1,
                vq::detail::ItemTypeName(static_cast<long>(m_ItemTypes[i])).GetString()));
    }
    // Loaded whatever was requested, because any per-axis check may add this message for an item
    // that is not equidistant.
    t.equidistantExpected = LoadText(IDS_EQUIDISTANT_SPATIAL_AXIS_EXPECTED_6701);
    for (int axis = 1; axis <= 4; ++axis) {
        // For the interval messages the letter comes before the value; for the point count
        // messages the count comes first.
        const int letter = VqAxisLetter(axis);
        if (m_bInterval[axis])
            t.interval[axis] =
                FormatText(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6742, letter, m_Interval[axis]);
        if (m_bDynamicInterval[axis])
            t.dynamicInterval[axis] =
                FormatText(IDS_ALL_DYNAMIC_ITEMS_MUST_HAVE_AXIS, letter, m_DynamicInterval[axis]);
        if (m_bNoPoints[axis])
            t.noPoints[axis] =
                FormatText(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6740, m_NoPoints[axis], letter);
        if (m_bNoPointsDynamic[axis])
            t.noPointsDynamic[axis] =
                FormatText(IDS_DYNAMIC_ITEMS_GRIDPOINTS, m_NoPointsDynamic[axis], letter);
        if (m_bMinNoPoints[axis])
            t.minNoPoints[axis] =
                FormatText(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6741, m_MinNoPoints[axis], letter);
    }
}

// The facts of the file are read once, in one walk over the items the requested checks look at;
// the messages come from texts made once per request and language, and only when there is a
// buffer to take them.
int CVqRqVilkGlobal::IsVilkFileValid(pexaFile* file, VilkHeader* header,
                                     CValidationMessageBuffer* buffer) {
    // With no request recorded the file passes at once, and no section or message is written.
    if (!_IsAnyRequistDefined()) return 1;
    const int toRead = ItemsToRead();
    VqFileItems& items = m_pPrepared->items;
    // A null header is passed when no check looks at items; the third argument is true only when
    // the static items are wanted too.
    items.Read(toRead > 0 ? header : nullptr, file, toRead == 2);
    std::shared_ptr<const GlobalTexts> texts;
    // Texts are fetched only when a buffer takes messages; the set in Prepared is the one each
    // setter's Reset drops.
    if (buffer) texts = m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); });
    // One Run carries the file, header, item facts, whether static items take part, and the
    // message sink, so every check works on the same facts read once.
    const Run run{{file, header, items, m_bSkipStatic == 0, {buffer, std::move(texts)}}};
    vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kGlobal, 0});
    // The section header comes before any check's message, and only when there is a buffer to take
    // it.
    if (buffer) run.messages.AddHeader(run.messages.Text().header);

    // Verdicts are combined with &=, so a failed check does not stop the later ones from running
    // and writing their messages.
    int valid = 1;
    if (m_bPexaFloat) valid &= _IsVilkFile_PexaFloat(run);
    if (m_bDimensions) valid &= _IsVilkFile_Dimensions(run);
    if (m_bDynamicDimensions) valid &= _IsVilkFile_DynamicItemsDimensions(run);
    if (m_bSameDimAndSizeEq) valid &= _IsVilkFile_AllItemsSameDimesionsAndSameSizeEq(run);
    if (m_bSameDimAndSize) valid &= _IsVilkFile_AllItemsSameDimesionsAndSameSize(run);
    if (m_bDataType) valid &= _IsVilkFile_DataType(run);
    if (m_bProjection) valid &= _IsVilkFile_Projection(run);
    if (m_bProjectionType) valid &= _IsVilkFile_ProjectionType(run);
    if (m_bNoItems) valid &= _IsVilkFile_NoItems(run);
    if (m_bItemTypeAll) valid &= _IsVilkFile_ItemTypeAll(run);
    if (m_bMinNoItems) valid &= _IsVilkFile_MinNoItems(run);
    if (m_bMaxNoItems) valid &= _IsVilkFile_MaxNoItems(run);
    // The per-axis checks are called without a flag test: each returns 1 and writes nothing when
    // none of its axes 1 to 4 is requested.
    valid &= _IsVilkFile_Interval(run);
    valid &= _IsVilkFile_DynamicInterval(run);
    valid &= _IsVilkFile_NoPoints(run);
    valid &= _IsVilkFile_NoPointsDynamic(run);
    valid &= _IsVilkFile_MinNoPoints(run);
    return valid;
}

// A failed read of an item's description, or another data type than single-precision float,
// fails the check. Without a header there is nothing to read and the check passes.
int CVqRqVilkGlobal::_IsVilkFile_PexaFloat(const Run& run) {
    const bool holds = AllItems(
        run, [](const VqItemFacts& f) { return f.infoRead && f.dataType == kVilkDataFloat; });
    // The found text names the data type of the item that fails, or says that its description
    // could not be read.
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().floatValues);
        run.messages.Found([&] {
            return vq::detail::FoundOfItems(
                run,
                [](const VqItemFacts& f) { return f.infoRead && f.dataType == kVilkDataFloat; },
                [](const VqItemFacts& f) {
                    return f.infoRead ? vq::detail::FoundDataType(f.dataType)
                                      : vq::detail::LoadText(IDS_FOUND_UNREADABLE_ITEM);
                });
        });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_Dimensions(const Run& run) {
    const bool holds =
        AllItems(run, [this](const VqItemFacts& f) { return f.dimensions == m_Dimensions; });
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().dimensions);
        run.messages.Found([&] {
            return vq::detail::FoundOfItems(
                run, [this](const VqItemFacts& f) { return f.dimensions == m_Dimensions; },
                [](const VqItemFacts& f) { return vq::detail::FoundDimensions(f.dimensions); });
        });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_DataType(const Run& run) {
    // The data type comes straight from the header, which is why ItemsToRead leaves m_bDataType
    // out.
    const bool holds = vilkGetDataType(run.header) == m_DataType;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().dataType);
        run.messages.Found([&] { return vq::detail::FoundDataType(vilkGetDataType(run.header)); });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_NoItems(const Run& run) {
    // The three item count checks share this found text, so the same header count appears under
    // each of their messages.
    const bool holds = vilkGetNoOfItems(run.header) == m_NoItems;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().noItems);
        run.messages.Found([&] { return vq::detail::FoundItems(vilkGetNoOfItems(run.header)); });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_MinNoItems(const Run& run) {
    // Both bounds are inclusive: with m_MinNoItems 3, a file of 3 items passes and one of 2 fails.
    const bool holds = vilkGetNoOfItems(run.header) >= m_MinNoItems;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().minNoItems);
        run.messages.Found([&] { return vq::detail::FoundItems(vilkGetNoOfItems(run.header)); });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_MaxNoItems(const Run& run) {
    const bool holds = vilkGetNoOfItems(run.header) <= m_MaxNoItems;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().maxNoItems);
        run.messages.Found([&] { return vq::detail::FoundItems(vilkGetNoOfItems(run.header)); });
    }
    return Verdict(holds);
}

// An item whose description cannot be read fails the check instead of being compared with a
// type it does not have.
int CVqRqVilkGlobal::_IsVilkFile_ItemTypeAll(const Run& run) {
    // Only the dynamic items are compared with the list; static items take no part, even when they
    // were read.
    const std::vector<VqItemFacts>& items = run.items.dynamicItems;
    // The lengths must agree first: a list of 2 types against 3 items fails without any item being
    // compared, and the loop stops at the first mismatch.
    bool holds = static_cast<int>(items.size()) == m_ItemTypes.GetSize();
    for (std::size_t i = 0; i < items.size() && holds; ++i)
        holds = items[i].infoRead &&
                static_cast<UINT>(items[i].itemType) == m_ItemTypes[static_cast<int>(i)];
    if (run.messages.Buffer()) {
        run.messages.AddLines(Verdict(holds), run.messages.Text().itemTypes);
        // The found text lists the type of every dynamic item, separated by commas, including
        // those after a mismatch; a file with no items shows the zero-items text instead.
        CString found;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) found += ", ";
            found += items[i].infoRead ? vq::detail::ItemTypeName(items[i].itemType)
                                       : vq::detail::LoadText(IDS_FOUND_UNREADABLE_ITEM);
        }
        run.messages.Found([&] { return found.IsEmpty() ? vq::detail::FoundItems(0) : found; });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_Projection(const Run& run) {
    // The file's projection text is reduced to its short name before it is compared with the
    // requested name.
    const CString shortName = CVqPRJParser::ShortName(FileProjection(run.header));
    const bool equal = m_Projection.Compare(shortName) == 0;
    // Mode 0 wants equality and any other mode wants a difference; with a nonzero mode, every file
    // whose short name differs from m_Projection passes.
    const bool holds = m_ProjectionMode == 0 ? equal : !equal;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().projection);
        run.messages.Found([&] { return vq::detail::FoundProjection(shortName); });
    }
    return Verdict(holds);
}

int CVqRqVilkGlobal::_IsVilkFile_ProjectionType(const Run& run) {
    // Unlike the name check, the kind is judged from the full projection text rather than from its
    // short name.
    const bool geographical = CVqMapProjection::IsGeographical(FileProjection(run.header));
    // Passes when the file's kind and the requested kind agree; a request stored as not
    // geographical passes every file that is not judged geographical.
    const bool holds = geographical == (m_ProjectionType == kProjectionGeographical);
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().projectionType);
        run.messages.Found([&] { return vq::detail::FoundProjectionKind(geographical); });
    }
    return Verdict(holds);
}
