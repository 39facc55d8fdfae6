#pragma once

// Accessibility switched on and off as a screen reader on the bus does.
// Qt turns it on only through the platform's accessibility object (what a
// client on the bus sets going); QAccessible's own setActive merely tells
// observers. Those classes are outside Qt's public headers: the members
// called are declared here.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace testsupport {

inline void LigaAcessibilidade(bool ligada) {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platform_integration;
    if (QPlatformAccessibility* a = platform ? platform->accessibility() : nullptr) a->setActive(ligada);
}

}  // namespace testsupport
