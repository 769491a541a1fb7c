/*
 * Passes a change on to OnChange; one made under a lock is dropped, not queued.
 */
#include "GraphicPersistent.h"

void TGraphicPersistent::Changed()
{
    if (OnChange && !IsUpdating())
        OnChange(this);
}
