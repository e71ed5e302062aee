#pragma once

// Platform-internal: the images of one image list, shared between the
// CImageList that made them and every control that shows them, so that a
// control never draws from a list that is already gone.

#include <vector>

#include <QPixmap>

struct AfxImageListData {
    int cx = 0;
    int cy = 0;
    int nGrow = 1;
    std::vector<QPixmap> images;
};
