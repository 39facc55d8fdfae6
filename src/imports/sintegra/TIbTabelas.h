#pragma once

// The names of the SINTEGRA record tables, one per record type, in
// record-type order. One instance, made at start-up (IbTabelas).

#include <QStringList>

class TIbTabelas {
public:
    TIbTabelas();
    const QStringList& Tabelas() const { return tabelas_; }

private:
    QStringList tabelas_;
};

extern TIbTabelas* IbTabelas;
