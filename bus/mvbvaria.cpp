#include "mvbvaria.h"

#include "mvbvaria_var.h"

void mvbvaria::updatemvbvariables()
{
}
