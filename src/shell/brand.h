#pragma once
// The texts that the about box and the splash screen share.

#include <QLabel>
#include <QString>

namespace shell {

// "v" with the major and minor version: v1.11.
QString shortVersionText();
QString productAddress();
QString copyrightLine();
QString copyrightNotice();

// The maker's name and the program's name in their fonts.
struct BrandLabels {
    QLabel* company;
    QLabel* product;
};
BrandLabels brandLabels();

}  // namespace shell
