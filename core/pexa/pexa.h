// The data-file library as the component sees it: opaque handles and C calls that read a Vilk file.
//
// Conventions of every call:
// - A result of 0 (VILK_NOERR) means success for the calls that report one; any other value is
//   one of the VilkError codes and leaves the outputs untouched.
// - Every output pointer may be null; the call then skips that output.
// - Texts come back as pointers to zero-terminated 8-bit texts owned by the library; they stay
//   valid until the header (or, for a static item, the static item set) is destroyed. Callers
//   copy them at once.
// - Items are numbered from 1. Keys of item types and units are those of the unit library.
#pragma once

#include <stddef.h>

/// The header of an open file: title, types, projection, time axis and the dynamic items.
typedef struct VilkHeader VilkHeader;
/// An open file: the read position for static items.
typedef struct pexaFile pexaFile;
/// One item, dynamic or static.
typedef struct absItemS absItemS;
/// One static item read from a file, with its item.
typedef struct staticItemS staticItemS;

// The data-file library's interface: every call declared here is exported (the handles above
// are opaque: their insides belong to the library).
#pragma GCC visibility push(default)

struct stat;

#ifdef __cplusplus
extern "C" {
#endif

/// Results of the data-file calls: 0 is success, and each failure has a code of its own, which
/// vilkStrError turns into a line of text.
enum VilkError {
    VILK_NOERR = 0,
    VILK_EOPEN = 1,    /**< the file cannot be opened or is not a regular file */
    VILK_ENOTVILK = 2, /**< not of the Vilk format, damaged or truncated */
    VILK_EINVAL = 3,   /**< a null or empty argument */
    VILK_EKIND = 4,    /**< the item's spatial axis or the file's time axis is of another kind */
    VILK_ENOSTATS = 5, /**< the item has no value range (no values, or only NaN) */
    VILK_ENOPROJ = 6,  /**< the file has no geographic reference */
    VILK_ESTATICORDER = 7,  /**< static items read before vilkFindBlockStatic */
    VILK_ESTATICLENGTH = 8, /**< the length of a static item description cannot be read */
    VILK_ESTATICSIZE = 9,   /**< a static description's length is past its block or its limits */
    VILK_ESTATICITEM = 10,  /**< a malformed static item description */
    VILK_ENOTSHORTCUT = 11, /**< the path is not a shortcut */
    VILK_EDANGLING = 12,    /**< the end of the shortcut chain does not exist */
    VILK_ETOOLONG = 13,     /**< the target path does not fit the caller's buffer */
    VILK_ECYCLE = 14,       /**< more than 40 shortcut steps: a cycle */
    VILK_ESTEP = 15,        /**< a time step the item does not have */
    VILK_ECOUNT = 16,       /**< a value count that is not the item's number of grid points */
    VILK_EPASTEND = 17,     /**< the item's values lie past the end of the file: truncated */
    VILK_EOVERLAP = 18      /**< the item's values overlap the header or the static block */
};

/// The text of a result of a data-file call ("unknown error" for a number that is none).
const char* vilkStrError(int code);

/// Opens `path` and reads its header and item descriptions (never the data values).
/// 0 = opened; otherwise VILK_EOPEN, VILK_ENOTVILK or VILK_EINVAL and both handles are null.
int vilkFileRead(const char* path, VilkHeader** header, pexaFile** file);
/// Flag of vilkFileReadStatus: a symbolic link is not followed, so that its read fails with
/// VILK_EOPEN and tells it from a file without a status call of its own.
#define VILK_READ_NOFOLLOW 1
/// As vilkFileRead, and `status` (may be null) gets the status of the file it opened, taken
/// from the open file: also when the file turns out to be no Vilk file (VILK_ENOTVILK) or no
/// regular file (VILK_EOPEN). Its st_mode is 0 when nothing could be opened (no such file, no
/// permission, a link not followed).
int vilkFileReadStatus(const char* path, int flags, struct stat* status, VilkHeader** header,
                       pexaFile** file);
/// Closes the file and sets `*file` to null. Accepts a null `*file` (nothing to do).
int vilkFileClose(VilkHeader* header, pexaFile** file);
/// Frees the header and sets `*header` to null; call after closing the file. Accepts null.
int vilkHeaderDestroy(VilkHeader** header);
/// Switches on the reading plug-ins for this file; called after a good read.
int vilkEnablePlugin(VilkHeader* header, pexaFile* file);

/// Number of dynamic items; 0 for a null header.
int vilkGetNoOfItems(const VilkHeader* header);
/// Dynamic item `itemNo` (1-based), or null when there is no such item.
absItemS* vilkItemD(VilkHeader* header, int itemNo);

/// Positions the file before its static items. 0 = success.
int vilkFindBlockStatic(VilkHeader* header, pexaFile* file);
/// The next static item, or null at the end (then `*status` is 0) or on an error (`*status`
/// is one of VILK_ESTATIC…, or VILK_EINVAL). The caller frees each one with vilkStaticDestroy.
staticItemS* vilkStaticRead(pexaFile* file, int* status);
/// The item of a static item set.
absItemS* vilkItemS(staticItemS* set);
/// Frees a static item set and sets `*set` to null. Accepts null.
void vilkStaticDestroy(staticItemS** set);

/// Item facts: item type key and text, name, unit key and text, data type (VilkDataType in
/// core/pexa/VilkDataType.h: 1 float, 2 double, 3 to 7 text and integer types). 0 = success.
int vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText, const char** name,
                    int* unit, const char** unitText, int* dataType);
/// Number of spatial dimensions of the item (0 to 4).
int vilkGetItemDim(absItemS* item);
/// Spatial axis kind (VilkAxisKind in core/pexa/VilkAxisKind.h): 1 none; 2, 3 1-D (equidistant,
/// not); 4 reserved; 5, 6 2-D; 7 reserved; 8, 9 3-D; 10 reserved; 11 4-D equidistant; 12, 13
/// curvilinear 2-D, 3-D. 0 for a null item.
int vilkGetItemAxisType(absItemS* item);

/// Equidistant axes: axis unit key and text, then per dimension the point count, the origin
/// and the interval. 0 = success; VILK_EKIND when the item's axis is not of that kind.
int vilkGetItemAxisEqD1(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx);
int vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy);
int vilkGetItemAxisEqD3(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy, int* nz, float* z0, float* dz);
int vilkGetItemAxisEqD4(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy, int* nz, float* z0, float* dz,
                        int* nf, float* f0, float* df);
/// Non-equidistant axes: unit key and text, the point counts, then the coordinates of each
/// dimension (an array of its count, owned by the library).
int vilkGetItemAxisNeqD1(absItemS* item, int* unit, const char** unitText, int* nx,
                         const float** x);
int vilkGetItemAxisNeqD2(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                         const float** x, const float** y);
int vilkGetItemAxisNeqD3(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                         int* nz, const float** x, const float** y, const float** z);
/// Curvilinear axes: unit key and text, the point counts, then the coordinates of every grid
/// point per coordinate (arrays of nx*ny, or nx*ny*nz, values, x fastest).
int vilkGetItemAxisCurveLinearD2(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                                 const float** x, const float** y);
int vilkGetItemAxisCurveLinearD3(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                                 int* nz, const float** x, const float** y, const float** z);

/// Reads the values of one time step of a dynamic item (`step` from 0), or the values of a static
/// item (`step` ignored), into `values` as doubles, whatever the item's data type; NaN stays NaN.
/// `count` must be the item's number of grid points. Reads exactly the step's bytes with one
/// read at their offset, never the rest of the file. 0 = success; VILK_EINVAL (null argument),
/// VILK_ESTEP, VILK_ECOUNT, VILK_EPASTEND or VILK_EOVERLAP, and then `values` is unspecified.
/// Safe to call from several threads on different files; calls on one file may run at once too,
/// as they only read at fixed offsets.
int vilkReadItemStep(VilkHeader* header, pexaFile* file, absItemS* item, long long step,
                     double* values, long long count);

/// Smallest and largest value of the item (stored in the header). 0 = success; VILK_ENOSTATS when
/// the item has no statistics (no values, or only NaN). `reserved` must be null.
int vilkGetItemStatsGlobal(absItemS* item, double* minimum, double* maximum, void* reserved);
/// Unit conversion flag of the item (1 = on). 0 = success. `reserved` must be null.
int vilkGetItemUnitConversion(absItemS* item, int* flag, void* reserved);
/// Switches unit conversion of the item's values (or of its axis) on or off; `unit` 0 means the
/// user's unit. 0 = success.
int vilkSetItemUnitConversion(absItemS* item, int flag, int unit);
int vilkSetItemAxisUnitConversion(absItemS* item, int flag, int unit);

/// Time axis kind (TimeAxisType in core/pexa/TimeAxisType.h): 0 undefined, 1 equidistant
/// relative, 2 non-equidistant relative, 3 equidistant calendar, 4 non-equidistant calendar.
int vilkGetTimeAxisType(VilkHeader* header);
/// Relative axes: unit key and text, start, step length (or total span), number of time steps,
/// index of the first time step. 0 = success; VILK_EKIND when the axis is of another kind.
int vilkGetEqTimeAxis(VilkHeader* header, int* unit, const char** unitText, double* start,
                      double* step, int* steps, int* index);
int vilkGetNeqTimeAxis(VilkHeader* header, int* unit, const char** unitText, double* start,
                       double* span, int* steps, int* index);
/// Calendar axes: start date text "YYYY-MM-DD", start time text "HH:MM:SS", then as above.
int vilkGetEqCalendarAxis(VilkHeader* header, const char** startDate, const char** startTime,
                          int* unit, const char** unitText, double* start, double* step, int* steps,
                          int* index);
int vilkGetNeqCalendarAxis(VilkHeader* header, const char** startDate, const char** startTime,
                           int* unit, const char** unitText, double* start, double* span,
                           int* steps, int* index);

/// Geographic reference: projection text, longitude, latitude, orientation. 0 = success;
/// VILK_ENOPROJ when the file has none.
int vilkGetGeoInfoUTMProj(VilkHeader* header, const char** projection, double* longitude,
                          double* latitude, double* orientation);

/// Title text ("" for a null header), file type and data type number (0 for a null header).
const char* vilkGetFileTitle(VilkHeader* header);
int vilkGetFileType(VilkHeader* header);
int vilkGetDataType(VilkHeader* header);

/// Nonzero when `path` is a shortcut (a symbolic link, or a shortcut file of the library).
int VqShortCut_IsShortcut(const char* path);
/// Writes the target of the shortcut `path` into `target` (size `targetSize`, zero-terminated).
/// 0 = success; VILK_ENOTSHORTCUT, VILK_EDANGLING, VILK_ETOOLONG, VILK_ECYCLE or VILK_EINVAL.
int VqShortCut_ResolveShortcut(const char* path, char* target, size_t targetSize);

#ifdef __cplusplus
}
#endif

#pragma GCC visibility pop
