// Ids of the component's string table (texts 6600 to 6767, and 6800 on), named after their English
// texts.
#pragma once

#include "platform/Types.h"

enum : UINT {
    IDS_VALID_ITEMS = 6601,                         // Valid Items
    IDS_NO_OF_TIME_STEPS_AT_LEAST = 6603,           // No. of Time Steps >= %d
    IDS_ITEM_NAME = 6611,                           // Item Name
    IDS_ITEM_TYPE = 6612,                           // Item Type
    IDS_UNIT = 6613,                                // Unit
    IDS_X_CELL_SIZE = 6614,                         // X cell size
    IDS_Y_CELL_SIZE = 6615,                         // Y cell size
    IDS_Z_CELL_SIZE = 6616,                         // Z cell size
    IDS_Y_POINTS = 6617,                            // Y points
    IDS_MAXIMUM = 6618,                             // Maximum
    IDS_DIMENSIONS = 6619,                          // Dimensions
    IDS_DATA_TYPE = 6620,                           // Data Type
    IDS_X_POINTS = 6621,                            // X points
    IDS_MINIMUM = 6622,                             // Minimum
    IDS_Z_POINTS = 6623,                            // Z points
    IDS_THIS_RIMO_TYPE_IS_UNKNOWN_IN = 6624,        // This rimo type is unknown in this version
    IDS_EQUIDISTANT_SPATIAL_AXIS_EXPECTED = 6625,   // Equidistant spatial axis expected
    IDS_ANY_ITEM_TYPE = 6628,                       // Any Item Type
    IDS_ANY_ITEM_TYPE_ACCEPTED = 6629,              // Any item type accepted
    IDS_AT_LEAST_ITEM_S_MUST_BE = 6633,             // At least %d item(s) must be selected
    IDS_MINIMUM_DATA_VALUE_LESS_THAN_OR = 6634,     // Minimum data value less than or equal %lf
    IDS_AXIS_INTERVAL = 6636,                       // %c-Axis interval = %lf
    IDS_AXIS_INTERVAL_EQUAL_TO = 6637,              // %c-Axis interval equal to %lf
    IDS_MAXIMUM_DATA_VALUE_GREATER_THAN_OR = 6638,  // Maximum data value greater than or equal %lf
    IDS_NUMBER_OF_DIMENSIONS = 6640,                // Number of dimensions=%d
    IDS_NUMBER_OF_DIMENSIONS_6641 = 6641,           // Number of dimensions = %d
    IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION =
        6642,  // Number of gridpoints in the %c-direction = %d
    IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6643 =
        6643,  // Number of gridpoints in the %c-direction greater than or equal %d
    IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6644 =
        6644,  // Number of gridpoints in the %c-direction equal to %d
    IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6645 =
        6645,  // Number of gridpoints in the %c-direction greater than or equal to %d
    IDS_NO_OF_TIME_STEPS = 6649,              // No. of Time Steps = %d
    IDS_START_DATE_OF_DATA_PERIOD_NO = 6650,  // Start Date of Data Period:   No Calandar Axis found
    IDS_START_DATE_OF_DATA_PERIOD_BEFORE = 6651,  // Start Date of Data Period before
    IDS_TIME_STEP_LENGTH = 6652,                  // Time Step Length = %lf
    IDS_EQUIDISTANT_CALENDAR_AXIS = 6653,         // Equidistant Calendar Axis
    IDS_END_DATE_OF_DATA_PERIOD_NO = 6654,     // End Date of Data Period:   No Calandar Axis found
    IDS_END_DATE_OF_DATA_PERIOD_AFTER = 6655,  // End Date of Data Period after
    IDS_VALIDATION_OF_DATA_PERIOD = 6656,      // Validation of Data Period
    IDS_THE_SPECIFIED_ITEM_NUMBER_IS_NOT =
        6657,                    // The specified item number %d is not found in the vilk-file
    IDS_ITEM_REQUEST_NO = 6659,  // Item Request No. %d
    IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS =
        6661,  // The number of Preselected Items is diffrent from the number of item requests
    IDS_A_VILK_FILE_REQUIRED = 6663,       // A vilk file required
    IDS_UNDEFINED_FILE_TYPE = 6665,        // Undefined file type
    IDS_UNKNOWN_FILE_TYPE = 6668,          // Unknown file type
    IDS_DOUBLE = 6669,                     // Double
    IDS_TEXT = 6670,                       // Text
    IDS_UNKNOWN = 6671,                    // unknown
    IDS_INTEGER = 6672,                    // Integer
    IDS_NO_VALID_ITEMS = 6673,             // No valid items
    IDS_UNSIGNED_INTEGER = 6675,           // Unsigned Integer
    IDS_ITEM = 6676,                       // Item
    IDS_NOT_A_VILK_FILE = 6677,            // NOT A VILK FILE
    IDS_EQUIDISTANT_TIME_AXIS = 6678,      // Equidistant Time Axis
    IDS_FLOAT = 6680,                      // Float
    IDS_NON_EQUIDISTANT_TIME_AXIS = 6681,  // Non Equidistant Time Axis
    IDS_SHORT_INTEGER = 6684,              // Short Integer
    IDS_THE_NUMBER_OF_PRESELECTED_ITEMS_IS_6685 =
        6685,  // The number of preselected items is different \nfrom the number of item requests
    IDS_USHORT_INTEGER = 6686,  // UShort Integer
    IDS_NONE = 6687,            // None
    IDS_STATUS_OK = 6690,       // : OK
    IDS_STATUS_INVALID = 6694,  // : Invalid
    IDS_AND = 6699,             //  and
    IDS_THE_SPATIAL_COORDINATE_SYSTEM_SHALL_BE =
        6700,  // The spatial coordinate system shall be equidistant and all items shall have the
               // same dimension
    IDS_EQUIDISTANT_SPATIAL_AXIS_EXPECTED_6701 = 6701,  // Equidistant spatial axis expected
    IDS_UNKNOW_DATA_FILE_TYPE = 6707,                   // Unknow data file type
    IDS_DATA_FILE_TYPE = 6733,                          // Data file type = %s
    IDS_ALL_ITEMS_MUST_BE_OF_FLOATING = 6737,           // All items must be of floating point type
    IDS_ALL_ITEMS_SHALL_HAVE_THE_SAME = 6738,           // All items shall have the same size
    IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC =
        6739,  // All items, both static and dynamic, must be %1d-dimensional
    IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6740 =
        6740,  // All items, both static and dynamic, must have %d gridpoints in the %c-direction
    IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6741 =
        6741,  // All items, both static and dynamic, must have at least %d gridpoints in the
               // %c-direction
    IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6742 =
        6742,  // All items, both static and dynamic, must have %c-Axis interval equal to %lf
    IDS_VALIDATION_OF_GLOBAL_FILE_PROPERTIES = 6750,  // Validation of global file properties
    IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE = 6751,         // Total number of items in file = %d
    IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE_6752 =
        6752,                 // Total number of items in file greater than or equal to %d
    IDS_AXIS_LETTERS = 6753,  // -XYZF
    IDS_TOTAL_NUMBER_OF_ITEMS_IN_FILE_6757 =
        6757,                // Total number of items in file less than or equal to %d
    IDS_F_CELL_SIZE = 6758,  // F cell size
    IDS_F_POINTS = 6759,     // F points
    IDS_ALL_DYNAMIC_ITEMS_MUST_BE_DIMENSIONAL = 6760,  // All dynamic items must be %1d-dimensional
    IDS_ALL_DYNAMIC_ITEMS_MUST_HAVE_AXIS =
        6761,                // All dynamic items must have %c-Axis interval equal to %lf
    IDS_ORIENTATION = 6762,  // Orientation = %lf
    IDS_PROJECTION = 6763,   // Projection =
    IDS_LONGITUDE = 6764,    // Longitude = %lf
    IDS_LATITUDE = 6765,     // Latitude = %lf
    IDS_THE_SPATIAL_COORDINATE_SYSTEM_HAS_NO =
        6766,  // The spatial coordinate system has no constraint but all items shall have the same
               // size and dimension
    IDS_DON_T_USE = 6767,  // Don't use
    // What a file has, beside what a check asked for, and why a file cannot be read.
    IDS_IN_THE_FILE = 6800,               // In the file
    IDS_FOUND_RANGE = 6801,               // min %g, max %g
    IDS_FOUND_NO_RANGE = 6802,            // no value range
    IDS_FOUND_DIMENSIONS = 6803,          // %s dimensions
    IDS_FOUND_INTERVAL = 6804,            // %c interval %g
    IDS_FOUND_POINTS = 6805,              // %c: %s points
    IDS_FOUND_NOT_EQUIDISTANT = 6806,     // no equidistant grid
    IDS_FOUND_UNREADABLE_ITEM = 6807,     // unreadable item
    IDS_FOUND_MATCH = 6808,               // item %d fits
    IDS_FOUND_NO_MATCH = 6809,            // none of %s items fits
    IDS_FOUND_CHOSEN = 6810,              // %s items chosen
    IDS_FOUND_ITEMS = 6811,               // %s items
    IDS_FOUND_OF_ITEM = 6812,             // item %d: %s
    IDS_FOUND_OF_STATIC_ITEM = 6813,      // static item %d: %s
    IDS_FOUND_PERIOD = 6814,              // %s to %s, %s steps
    IDS_FOUND_NO_CALENDAR = 6815,         // no calendar axis
    IDS_FOUND_STEPS = 6816,               // %s steps
    IDS_FOUND_STEP_LENGTH = 6817,         // steps of %g %s
    IDS_FOUND_AXIS_UNIT = 6818,           // axis unit %s
    IDS_FOUND_PROJECTION = 6819,          // projection %s
    IDS_FOUND_NO_PROJECTION = 6820,       // no projection
    IDS_FOUND_GEOGRAPHIC = 6821,          // geographic coordinates
    IDS_FOUND_PROJECTED = 6822,           // projected coordinates
    IDS_FOUND_DATA_TYPE = 6823,           // data type %d
    IDS_FOUND_NO_TIME_AXIS = 6824,        // no readable time axis
    IDS_FOUND_ONE_ITEM = 6825,            // 1 item
    IDS_FOUND_OF_NAMED_ITEM = 6826,       // item %d (%s): %s
    IDS_FOUND_ONE_DIMENSION = 6827,       // 1 dimension
    IDS_FOUND_ONE_POINT = 6828,           // %c: 1 point
    IDS_FOUND_ONLY_ITEM_NO_MATCH = 6829,  // the only item does not fit
    IDS_FOUND_NO_ITEMS_TO_MATCH = 6860,   // the file has no items
    IDS_FOUND_ONE_CHOSEN = 6861,          // 1 item chosen
    IDS_FOUND_NONE_CHOSEN = 6862,         // no items chosen
    IDS_FOUND_NO_ITEMS = 6863,            // no items
    IDS_FOUND_ONE_STEP_PERIOD = 6864,     // %s to %s, 1 step
    IDS_FOUND_ONE_STEP = 6865,            // 1 step
    IDS_UNREADABLE_DAMAGED = 6830,        // damaged or truncated
    IDS_UNREADABLE_EMPTY = 6831,          // empty
    IDS_UNREADABLE_NOT_FOUND = 6832,      // not found
    IDS_UNREADABLE_NO_PERMISSION = 6833,  // no permission
    IDS_UNREADABLE_NOT_REGULAR = 6834,    // not a regular file
    IDS_UNREADABLE_FOLDER = 6835,         // a folder
    IDS_UNREADABLE_OTHER = 6836,          // cannot be opened
    IDS_NOT_A_READABLE_VILK_FILE = 6837,  // Not a readable Vilk file: %s
    // Words of the checks' own texts and the browse control's file filter.
    IDS_ITEM_TYPE_IS = 6838,                 // Item type=
    IDS_OR_BETWEEN = 6839,                   //  or
    IDS_ITEM_UNIT_IS = 6840,                 // , Item unit=
    IDS_ITEM_REQUEST_IS_OPTIONAL = 6841,     // Item request is optional
    IDS_AXIS_UNDEFINED = 6842,               // Undefined axis
    IDS_AXIS_EQ_RELATIVE = 6843,             // Equidistant relative axis
    IDS_AXIS_NEQ_RELATIVE = 6844,            // Non equidistant relative axis
    IDS_AXIS_RELATIVE_ITEM = 6845,           // Relative item axis
    IDS_AXIS_EQ_CALENDAR = 6846,             // Equidistant calendar axis
    IDS_AXIS_NEQ_CALENDAR = 6847,            // Non equidistant calendar axis
    IDS_AXIS_UNIT_EQUAL = 6848,              // Axis unit equal [%s]
    IDS_AXIS_UNIT_EQUIVALENT = 6849,         // Axis unit [%s] equivalent with [%s]
    IDS_OR_AT_LINE_END = 6850,               //  or
    IDS_PROJECTION_EQUAL = 6851,             // File projection == %s
    IDS_PROJECTION_NOT_EQUAL = 6852,         // File projection <> %s
    IDS_PROJECTION_GEOGRAPHICAL = 6853,      // File projection is Geographical
    IDS_PROJECTION_NOT_GEOGRAPHICAL = 6854,  // File projection is not Geographical
    IDS_ITEM_TYPES_OF_ALL_ITEMS = 6855,      // Item types for all items in file are:
    IDS_ITEM_N_ITEM_TYPE = 6856,             // Item_%d: item type = %s
    IDS_DYNAMIC_ITEMS_GRIDPOINTS =
        6857,                     // All dynamic items must have %d gridpoints in the %c-direction
    IDS_SELECT_A_FILE = 6859,     // Select a file
    IDS_VILK_FILE_FILTER = 6858,  // VILK Files (*.vilk) |*.vilk |All Files (*.*) |*.*||
    // Names of the remaining texts of the table.
    IDS_COMPONENT_NAME = 6600,            // VqVilkSelection
    IDS_SELECT_ITEM = 6604,               // Select Item
    IDS_PERIOD_INFO = 6605,               // Period Info.
    IDS_CONSTRAINTS_INFO = 6606,          // Constraints Info.
    IDS_COULD_NOT_ALLOCATE_SHEET = 6662,  // Could not allocate SelectorSheet
    IDS_STATUS_HEADER = 6689,             //  Status
    IDS_BMP_VALID = 6692,                 // #BMP(6610)
    IDS_BMP_INFO = 6696,                  // #BMP(6608)
    IDS_CONSTRAINTS = 6698,               // Constraints
    // Data-file type names, by type number.
    IDS_FILE_TYPE_101 = 6708,
    IDS_FILE_TYPE_105 = 6709,
    IDS_FILE_TYPE_106 = 6710,
    IDS_FILE_TYPE_103 = 6711,
    IDS_FILE_TYPE_111 = 6712,
    IDS_FILE_TYPE_112 = 6713,
    IDS_FILE_TYPE_113 = 6714,
    IDS_FILE_TYPE_114 = 6715,
    IDS_FILE_TYPE_120 = 6716,
    IDS_FILE_TYPE_121 = 6717,
    IDS_FILE_TYPE_122 = 6718,
    IDS_FILE_TYPE_2 = 6719,
    IDS_FILE_TYPE_901 = 6720,
    IDS_FILE_TYPE_108 = 6721,
    IDS_FILE_TYPE_116 = 6722,
    IDS_FILE_TYPE_117 = 6723,
    IDS_FILE_TYPE_118 = 6724,
    IDS_FILE_TYPE_102 = 6725,
    IDS_FILE_TYPE_104 = 6726,
    IDS_FILE_TYPE_107 = 6727,
    IDS_FILE_TYPE_109 = 6728,
    IDS_FILE_TYPE_MINUS_1 = 6729,
    IDS_FILE_TYPE_1 = 6730,
    IDS_FILE_TYPE_11 = 6731,
    IDS_FILE_TYPE_800 = 6732,
    IDS_FILE_TYPE_30 = 6734,
    IDS_FILE_TYPE_33 = 6735,
    IDS_FILE_TYPE_51 = 6736,
    IDS_FILE_TYPE_71 = 6743,
    IDS_FILE_TYPE_930 = 6744,
    IDS_FILE_TYPE_61 = 6745,
    IDS_FILE_TYPE_4 = 6746,
    IDS_FILE_TYPE_10 = 6747,
    IDS_FILE_TYPE_31 = 6748,
    IDS_FILE_TYPE_0 = 6749,  // Generic data for general use
};
