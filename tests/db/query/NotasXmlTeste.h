#pragma once

// The fixture of the audit queries over the imported NF-e notes: the audit
// database of the test holds the NF-e XML store's tables and views, and the
// test writes its notes, parties and items straight into the store's tables.

#include "AuditoriaTeste.h"

#include <cmath>

class NotasXml : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        if (HasFatalFailure()) return;
        PassaAuditoriaComXml();
    }

    // One imported note: its identification (type, emission date as
    // yyyy-mm-dd, nothing for NULL) and its emitter (CNPJ, UF; nullptr for
    // NULL).
    struct Nota {
        int codigo;
        const char* tpnf;
        const char* demi;
        const char* cnpj;
        const char* uf;
    };
    static QString Texto(const char* v) {
        return v ? QLatin1Char('\'') + QString::fromUtf8(v).replace(QLatin1Char('\''), QStringLiteral("''")) +
                       QLatin1Char('\'')
                 : QStringLiteral("NULL");
    }
    void Notas(std::initializer_list<Nota> notas) {
        for (const Nota& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, TPNF, DEMI, NNF) "
                               "VALUES (%1, 1, 'NFe%1', %2, %3, '%1')")
                    .arg(n.codigo)
                    .arg(Texto(n.tpnf), Texto(n.demi)));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, UF) VALUES (%1, %2, 'EMITENTE %1', %3)")
                    .arg(n.codigo)
                    .arg(Texto(n.cnpj), Texto(n.uf)));
        }
    }
    // One item of a note: code, description and the amounts given as SQL
    // values ("NULL" for an empty one).
    struct Item {
        int nota;
        const char* cprod;
        const char* xprod;
        const char* vprod;
        const char* vfrete;
        const char* vdesc;
    };
    void Itens(std::initializer_list<Item> itens) {
        for (const Item& i : itens)
            Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, CPROD, XPROD, NCM, VPROD, VFRETE, "
                               "VDESC) VALUES (%1, %2, 0, %3, %4, '%1', %5, %6, %7)")
                    .arg(++item_)
                    .arg(i.nota)
                    .arg(Texto(i.cprod), Texto(i.xprod), QLatin1String(i.vprod), QLatin1String(i.vfrete),
                         QLatin1String(i.vdesc)));
    }
    // A supplier link: the supplier's CNPJ as a number and its code.
    void Vinculo(int codigo, const char* cnpj, const char* cprod, int produto) {
        Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (%1, %2, %3, %4)")
                .arg(codigo)
                .arg(produto)
                .arg(QLatin1String(cnpj), Texto(cprod)));
    }

    // An amount read to the cent, empty when NULL.
    static QString Centavos(fb::Query& q, const char* campo) {
        const fb::Field f = q.FieldByName(QLatin1String(campo));
        if (f.IsNull()) return QString();
        const double v = std::round(f.AsFloat() * 100) / 100;
        return QString::number(v, 'f', 2);
    }
    // The result's column names in order.
    static QStringList Nomes(ui::DataSource* ds) { return ds->DataSet()->FieldNames(); }

    int item_ = 0;
};
