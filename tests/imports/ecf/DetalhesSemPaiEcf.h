#pragma once

// How many details of the ECF store (items, payments, totalizers) have a
// link naming no row of their parent table, through the caller's way of
// running a "SELECT COUNT(*)".

#include <QString>

template <typename Conta>
int ContaDetalhesSemPai(Conta conta) {
    int n = 0;
    for (const char* sql :
         {"SELECT COUNT(*) FROM A115_REGE15 D WHERE NOT EXISTS (SELECT 1 FROM A114_REGE14 P WHERE P.CODIGO = D.CODCUPOM)",
          "SELECT COUNT(*) FROM A121_REGE21 D WHERE NOT EXISTS (SELECT 1 FROM A114_REGE14 P WHERE P.CODIGO = D.CODCUPOM)",
          "SELECT COUNT(*) FROM A113_REGE13 D WHERE NOT EXISTS (SELECT 1 FROM A112_REGE12 P WHERE P.CODIGO = D.CODREDZ)",
          "SELECT COUNT(*) FROM A117_REGE17 D WHERE NOT EXISTS (SELECT 1 FROM A112_REGE12 P WHERE P.CODIGO = D.CODREDZ)",
          "SELECT COUNT(*) FROM A118_REGE18 D WHERE NOT EXISTS (SELECT 1 FROM A112_REGE12 P WHERE P.CODIGO = D.CODREDZ)"})
        n += conta(QString::fromLatin1(sql));
    return n;
}
