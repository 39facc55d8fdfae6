#pragma once

// Entry notes, senders and items written into the audit database of a query
// module test, one statement each, with the columns a case needs.

#include "AuditoriaTeste.h"

class ItensEntrada : public Auditoria {
protected:
    // A sender with its state (an empty text leaves it NULL).
    void Remetente(int codigo, const char* uf) {
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (%1, %2, 'REMETENTE %1', %3, %4)")
                .arg(codigo)
                .arg(codigo * 11)
                .arg(codigo * 1000)
                .arg(*uf ? QStringLiteral("'") + QLatin1String(uf) + QStringLiteral("'") : QStringLiteral("NULL")));
    }
    // A note; colunas and valores add further columns.
    void Nota(int codigo, int estab, int remetente, const QString& colunas = QString(), const QString& valores = QString()) {
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO%1) VALUES (%2, %3, %4, %5%6)")
                .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
                .arg(codigo)
                .arg(estab)
                .arg(remetente)
                .arg(codigo + 5000)
                .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    // An item; COD_PROD_TRIB is 0 unless colunas gives it.
    void Item(int codigo, int nota, const QString& colunas = QString(), const QString& valores = QString()) {
        QString c = colunas, v = valores;
        if (!c.contains(QStringLiteral("COD_PROD_TRIB"))) {
            c = c.isEmpty() ? QStringLiteral("COD_PROD_TRIB") : c + QStringLiteral(", COD_PROD_TRIB");
            v = v.isEmpty() ? QStringLiteral("0") : v + QStringLiteral(", 0");
        }
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, %1) VALUES (%2, %3, 1, %4)")
                .arg(c)
                .arg(codigo)
                .arg(nota)
                .arg(v));
    }
    // The rows, sorted, so that groups compare whatever order the server gives.
    QStringList Ordenadas(ui::DataSource* ds, const QStringList& campos) {
        QStringList r = Le(ds, campos);
        r.sort();
        return r;
    }
};
