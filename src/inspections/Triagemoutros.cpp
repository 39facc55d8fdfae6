#include "inspections/Triagemoutros.h"

#include "common/Rotinasgerais.h"
#include "db/application/Tdmdbapl.h"
#include "inspections/TFrVistorias2.h"

#include <QApplication>

void AbreVistorias2() {
    // The window closes the application database when it ends; one the
    // program had open before is attached again afterwards, so that the
    // other windows go on with it (the open-and-prepare sequence is not
    // repeated).
    const bool conectado = dmdbapl && dmdbapl->db.Connected();
    if (!FrVistorias2) FrVistorias2 = new TFrVistorias2(qApp ? QApplication::activeWindow() : nullptr);
    const auto fim = [conectado] {
        delete FrVistorias2;
        FrVistorias2 = nullptr;
        if (conectado && dmdbapl && !dmdbapl->db.Connected()) dmdbapl->db.Open();
    };
    try {
        FrVistorias2->Execute();
    } catch (...) {
        fim();
        throw;
    }
    fim();
}
