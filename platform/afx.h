// Everything of the platform layer in one include: types, text, arrays, lists, dates, resources.
#pragma once

#include "platform/Arrays.h"
#include "platform/CObList.h"
#include "platform/CObject.h"
#include "platform/COleDateTime.h"
#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/ResourceModule.h"
#include "platform/Types.h"
