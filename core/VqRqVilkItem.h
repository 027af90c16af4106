// CVqRqVilkItem: what one item of a data file must look like, and the checks of items and files.
#pragma once

#include <memory>

#include "core/ValidationMessageBuffer.h"
#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Export.h"
#include "platform/Types.h"

/// One item request: a set of constraints, each with a flag telling whether it is set. A
/// constraint that is not set is not tested. Axis numbers are 1 = X, 2 = Y, 3 = Z, 4 = F.
struct VqClosestItem;
struct VqRequestValueRange;

class VQ_API CVqRqVilkItem : public CObject {
    DECLARE_DYNCREATE(CVqRqVilkItem)
public:
    /// The item number that stands for the "Don't use" choice of an optional request.
    VQ_INTERNAL static constexpr UINT kDontUseItem = 0xFFFFFFFFu;

    /// A request without any constraint: every dynamic item matches.
    CVqRqVilkItem();
    ~CVqRqVilkItem() override;
    CVqRqVilkItem(const CVqRqVilkItem&) = delete;
    CVqRqVilkItem& operator=(const CVqRqVilkItem&) = delete;

    /// Whether `item` satisfies the request. With a buffer, adds one message per tested
    /// constraint (kind 2). Returns 1 or 0; a null item is never valid and adds nothing.
    virtual int IsVilkItemValid(absItemS* item, CValidationMessageBuffer* buffer);
    /// Whether the file (with the items selected for this request, or null) satisfies the
    /// request. With a buffer, adds the request's description as one message of several lines
    /// with the verdict. Returns 1 or 0.
    virtual int IsVilkFileValid(VilkHeader* header, CValidationMessageBuffer* buffer,
                                CUIntArray* selected);

    // Setters: each stores the value and sets the constraint's flag; no flag is ever cleared
    // (except the optional flag, which takes the given value).

    /// The item's smallest value must be at most `minimum`.
    void SetMinimum(double minimum);
    /// The item's largest value must be at least `maximum`.
    void SetMaximum(double maximum);
    /// Required number of spatial dimensions; also switches on the per-axis checks.
    void SetDimensions(int dimensions);
    /// Required item type; `unit` 0 accepts the item in any unit, else the unit key must match.
    void SetRimoType(long itemType, long unit);
    /// Item types of which any one is accepted (the list is copied).
    void SetMultiRimoType(const CUIntArray& itemTypes);
    /// Required grid spacing on `axis` (1 to 4), kept as the single-precision value.
    void SetInterval(int axis, float interval);
    /// Required exact number of grid points on `axis` (1 to 4).
    void SetNoPoints(int axis, int count);
    /// Required least number of grid points on `axis` (1 to 4).
    void SetMinNoPoints(int axis, int count);
    /// Required geographic reference of the file.
    void SetGeoInfo(CString projection, double longitude, double latitude, double orientation);
    /// The host's text describing what the request is for.
    void SetSelectionDescr(CString description);
    /// The request is satisfied by a selection of at least `count` items.
    void SetAnyNoOfItem(int count);
    /// Nonzero: the user may leave this request without an item ("Don't use").
    void SetItemRequestOptional(int optional);
    /// Marks the request as created (and to be deleted) by the selector.
    void SetSystemAllocated();

    /// Returns the item type flag; `itemType` gets the item type key, or 0 when none is set.
    int GetRimoType(long& itemType) const;
    /// The request's own list of accepted item types (not a copy).
    CUIntArray* GetMultiRimoType();
    const CUIntArray* GetMultiRimoType() const;
    /// 1 when a single item type is set.
    int IsRimoItemType() const;
    /// 1 when a list of accepted item types is set.
    int IsMultiRimoType() const;
    /// 1 when any number of items may be selected for this request.
    int IsAnyNoOfItem() const;
    /// 1 when the request is optional.
    int IsItemRequestOptional() const;
    /// 1 when the selector created the request.
    int IsSystemAllocated() const;
    /// The host's description; else the unit library's name of the item type ("This rimo type is
    /// unknown in this version " for a key it does not know); else "Any Item Type", also for a
    /// request with a list of accepted item types.
    CString GetSelectionDescr() const;

    // Matching: the candidates are the file's dynamic items 1 .. vilkGetNoOfItems, in file order.
    // An optional request offers "Don't use" (item number kDontUseItem) ahead of them.

    /// Number of matching items, plus 1 for "Don't use" of an optional request; 0 for no header.
    int GetNoOfValidItemInVilk(VilkHeader* header);
    /// Fills `itemNumbers` with kDontUseItem (when optional) and the matching item numbers.
    void GetVilkItemsNumbers(VilkHeader* header, CUIntArray* itemNumbers);
    /// 1-based position of item `itemNo` in the list of GetVilkItemsNumbers; -1 when it does not
    /// match or does not exist.
    int GetIndexOfValidItems(VilkHeader* header, int itemNo);
    /// "Don't use\r\n" for an optional request, else the name of the first matching item (or "").
    CString GetNameOfFirstValidItem(VilkHeader* header);
    /// Name of the n-th matching item (from 1, "Don't use" not counted); `itemNo` gets its file
    /// item number, or 0 (and the result is empty) when there is no n-th match.
    CString GetNameOfValidItem(VilkHeader* header, int n, int& itemNo);
    /// "Don't use\r\n" when optional, then the names of the matching items, each followed by
    /// "\r\n" when `lineBreaks` is nonzero.
    CString GetNamesOfValidItems(VilkHeader* header, int lineBreaks);

protected:
    /// Interval check of `axis` (1 to 4): the file's interval equals the requested one within
    /// a relative tolerance of 0.001.
    int _ValidateItemInterval(absItemS* item, int axis, CValidationMessageBuffer* buffer);
    /// Exact point count check of `axis`.
    int _ValidateItemNoPoints(absItemS* item, int axis, CValidationMessageBuffer* buffer);
    /// Least point count check of `axis`.
    int _ValidateItemMinNoPoints(absItemS* item, int axis, CValidationMessageBuffer* buffer);

private:
    // The windows' label of a request (core/RequestLabel.h) starts from the host's description.
    friend CString VqRequestLabel(const CVqRqVilkItem& request);
    // Pictures mark the values outside the request's range (core/RequestValueRange.h).
    friend VqRequestValueRange VqRequestRangeOf(const CVqRqVilkItem& request);
    // The closest item (core/ClosestItem.h) weighs the conditions an item fails.
    friend VqClosestItem VqFindClosestItem(CVqRqVilkItem& request, VilkHeader* header);
    /// How much a failed message of IsVilkItemValid weighs (VqConditionWeight of
    /// core/ClosestItem.h); 0 for a message this request did not write.
    VQ_INTERNAL int ConditionWeight(const CValidationItem& message) const;

    /// The messages and the description of the request, with the requested values filled in.
    struct VQ_INTERNAL Texts;
    VQ_INTERNAL void MakeTexts(Texts& texts) const;

    double m_dMinimum = 0.0;
    int m_bMinimum = 0;
    double m_dMaximum = 0.0;
    int m_bMaximum = 0;
    int m_nDimensions = 0;
    int m_bDimensions = 0;
    LONG m_lRimoType = 0;
    int m_bRimoType = 0;
    LONG m_lRimoUnit = 0;
    CUIntArray m_aMultiRimoType;
    bool m_bMultiRimoType = false;
    int m_bInterval[5] = {0, 0, 0, 0, 0};
    double m_dInterval[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    int m_bNoPoints[5] = {0, 0, 0, 0, 0};
    int m_nNoPoints[5] = {0, 0, 0, 0, 0};
    int m_bMinNoPoints[5] = {0, 0, 0, 0, 0};
    int m_nMinNoPoints[5] = {0, 0, 0, 0, 0};
    int m_bSelectionDescr = 0;
    CString m_strSelectionDescr;
    int m_bOptional = 0;
    int m_bSystemAllocated = 0;
    int m_bAnyNoOfItem = 0;
    int m_nAnyNoOfItem = 0;
    int m_bGeoInfo = 0;
    double m_dOrientation = 0.0;
    double m_dLongitude = 0.0;
    double m_dLatitude = 0.0;
    CString m_strProjection;

    /// The texts the request prepared, made once per language (defined inside the component).
    struct VQ_INTERNAL Prepared;
    std::unique_ptr<Prepared> m_pPrepared;
};
