// CVqRqVilkGlobal: what a host demands of a data file as a whole.
#pragma once

#include <memory>

#include "core/ValidationMessageBuffer.h"
#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Export.h"

/// The global file request: value type, dimensions, item counts and types, data type,
/// projection, and the grid of every item per axis (1 = X, 2 = Y, 3 = Z, 4 = F). Each request
/// is a flag and a value; setters only record, and nothing clears a request.
class VQ_API CVqRqVilkGlobal {
public:
    /// The projection types of Set_ProjectionType: geographical, and not geographical.
    VQ_INTERNAL static constexpr long kProjectionGeographical = 100157;
    VQ_INTERNAL static constexpr long kProjectionNotGeographical = 100183;

    /// No request recorded: every flag and number 0, empty projection and item type list.
    CVqRqVilkGlobal();
    ~CVqRqVilkGlobal();

    /// All items must hold single-precision floating point values.
    void Set_PexaFloat();
    /// 1 when single-precision values were requested.
    int Is_PexaFloat() const { return m_bPexaFloat; }
    /// All items, static and dynamic, must have `count` spatial dimensions.
    void Set_Dimensions(int count);
    /// All dynamic items must have `count` spatial dimensions.
    void Set_DynamicDimensions(int count);
    /// All items must share one grid kind and size.
    void Set_SameDimesionsAndSize();
    /// All items must share one equidistant grid kind and cell size.
    void Set_SameDimesionsAndSizeAndEquidistant();
    /// The file's data type number must be `type`.
    void Set_DataType(int type);
    /// Exactly `n` dynamic items.
    void Set_NoItems(int n);
    /// At least `n` dynamic items.
    void Set_MinNoItems(int n);
    /// At most `n` dynamic items.
    void Set_MaxNoItems(int n);
    /// Item i of the file must have item type `types[i-1]`; the list is copied.
    void Set_ItemTypeForAllItems(CUIntArray* types);
    /// Mode 0: the file's projection must be `name`; nonzero: it must not.
    void Set_Projection(CString name, int mode);
    /// kProjectionGeographical: the projection must be geographical; anything else (stored as
    /// kProjectionNotGeographical): it must not.
    void Set_ProjectionType(long type);
    /// Per-axis requests (axis 1 = X ... 4 = F); an axis number outside 0 to 4 is ignored.
    /// All items, static and dynamic, must have this interval on the axis (relative tolerance
    /// 0.001 of the file's interval).
    void Set_Interval(int axis, float interval);
    /// All dynamic items must have this interval on the axis.
    void Set_DynamicInterval(int axis, float interval);
    /// All items, static and dynamic, must have `count` points on the axis.
    void Set_NoPoints(int axis, int count);
    /// All dynamic items must have `count` points on the axis.
    void Set_NoPointsDynamic(int axis, int count);
    /// All items, static and dynamic, must have at least `count` points on the axis.
    void Set_MinNoPoints(int axis, int count);
    /// Leaves static items out of the checks: they are not read at all, so a damaged static
    /// block does not matter then. Not a request by itself.
    void Set_SkipStaticItemCheck();

    /// 1 when the file meets every recorded request. With a buffer, writes the section
    /// "Validation of global file properties" and one message per tested condition. A check
    /// that cannot read an item it must look at (a failed library call, a damaged static block)
    /// fails, with its usual message and verdict 0.
    int IsVilkFileValid(pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer);

private:
    VQ_INTERNAL int _IsAnyRequistDefined() const { return m_bAnyRequest; }

    // The checks. Each one works on the facts that IsVilkFileValid read once for all of them
    // and adds its messages to the run's buffer.
    struct VQ_INTERNAL Run;
    VQ_INTERNAL int _IsVilkFile_PexaFloat(const Run& run);
    VQ_INTERNAL int _IsVilkFile_Dimensions(const Run& run);
    VQ_INTERNAL int _IsVilkFile_DynamicItemsDimensions(const Run& run);
    VQ_INTERNAL int _IsVilkFile_AllItemsSameDimesionsAndSameSizeEq(const Run& run);
    VQ_INTERNAL int _IsVilkFile_AllItemsSameDimesionsAndSameSize(const Run& run);
    VQ_INTERNAL int _IsVilkFile_DataType(const Run& run);
    VQ_INTERNAL int _IsVilkFile_Projection(const Run& run);
    VQ_INTERNAL int _IsVilkFile_ProjectionType(const Run& run);
    VQ_INTERNAL int _IsVilkFile_NoItems(const Run& run);
    VQ_INTERNAL int _IsVilkFile_ItemTypeAll(const Run& run);
    VQ_INTERNAL int _IsVilkFile_MinNoItems(const Run& run);
    VQ_INTERNAL int _IsVilkFile_MaxNoItems(const Run& run);
    VQ_INTERNAL int _IsVilkFile_Interval(const Run& run);
    VQ_INTERNAL int _IsVilkFile_DynamicInterval(const Run& run);
    VQ_INTERNAL int _IsVilkFile_NoPoints(const Run& run);
    VQ_INTERNAL int _IsVilkFile_NoPointsDynamic(const Run& run);
    VQ_INTERNAL int _IsVilkFile_MinNoPoints(const Run& run);

    /// Which items the requested checks look at: 0 none, 1 the dynamic ones, 2 the static ones
    /// too.
    VQ_INTERNAL int ItemsToRead() const;
    /// The messages of every requested check, with the requested values filled in.
    struct VQ_INTERNAL Texts;
    VQ_INTERNAL void MakeTexts(Texts& texts);

    /// Display name of a data-file type number.
    VQ_INTERNAL CString GetDataFileTypeString(int type);

    int m_bPexaFloat = 0;
    int m_bSameDimAndSizeEq = 0;
    int m_bSameDimAndSize = 0;
    int m_bAnyRequest = 0;
    int m_bDataType = 0;
    int m_bProjection = 0;
    int m_ProjectionMode = 0;
    int m_bNoItems = 0;
    int m_bItemTypeAll = 0;
    int m_bMinNoItems = 0;
    int m_bMaxNoItems = 0;
    int m_bDimensions = 0;
    int m_bDynamicDimensions = 0;
    int m_bSkipStatic = 0;
    int m_bProjectionType = 0;
    int m_DataType = 0;
    int m_NoItems = 0;
    int m_MinNoItems = 0;
    int m_MaxNoItems = 0;
    int m_Dimensions = 0;
    int m_DynamicDimensions = 0;
    CString m_Projection;
    long m_ProjectionType = 0;
    CUIntArray m_ItemTypes;
    int m_bInterval[5] = {};
    double m_Interval[5] = {};
    int m_bDynamicInterval[5] = {};
    double m_DynamicInterval[5] = {};
    int m_bNoPoints[5] = {};
    int m_bNoPointsDynamic[5] = {};
    int m_NoPoints[5] = {};
    int m_NoPointsDynamic[5] = {};
    int m_bMinNoPoints[5] = {};
    int m_MinNoPoints[5] = {};

    /// The texts the request prepared, and the facts of the file being validated (their
    /// storage is kept for the next file); defined inside the component.
    struct VQ_INTERNAL Prepared;
    std::unique_ptr<Prepared> m_pPrepared;
};
