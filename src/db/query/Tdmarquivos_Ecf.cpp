// The audit's registers of fiscal printers (ECF), their coupons and coupon
// items; the records of the ECF memory-dump store not yet brought into
// them; and the two lookups the copying relies on (the registered ECF of a
// manufacturing number, the entry note already transferred from an
// imported NF-e note).
//
// The memory-dump store's tables (A101_REGE01, A114_REGE14, A115_REGE15)
// live in the audit file only once a dump was imported; until then they
// count as empty: the store's lists stand on an empty row source of the
// store's layout and show no rows, with their usual columns.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"

using consulta::Selecao;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

namespace {

struct ColunaArmazem {
    const char* nome;
    const char* tipo;
};

// The layout of the memory-dump store's tables, column by column.
const std::vector<ColunaArmazem>& LayoutEquipamentos() {
    static const std::vector<ColunaArmazem> c = {
        {"CODIGO", "INTEGER"},          {"CODIGOIMP", "INTEGER"},      {"TIPOREG", "VARCHAR(20)"},
        {"NUMFAB", "VARCHAR(20)"},      {"MFADIC", "VARCHAR(20)"},     {"TIPOECF", "VARCHAR(20)"},
        {"MARCA", "VARCHAR(20)"},       {"MODELO", "VARCHAR(20)"},     {"VERSAOSB", "VARCHAR(20)"},
        {"DATAGRAVSB", "VARCHAR(20)"},  {"HORAGRAVSB", "VARCHAR(20)"}, {"NUMUSUARIO", "VARCHAR(20)"},
        {"CNPJUSUARIO", "VARCHAR(20)"}, {"COMGERA", "VARCHAR(20)"},    {"CRZINICIAL", "VARCHAR(20)"},
        {"CRZFINAL", "VARCHAR(20)"},    {"DATAINICIAL", "VARCHAR(20)"}, {"DATAFINAL", "VARCHAR(20)"},
        {"VERSAOBIBLIO", "VARCHAR(20)"}, {"VERSAOATOCOTEPE", "VARCHAR(20)"}, {"CONTROLE", "INTEGER"},
    };
    return c;
}

const std::vector<ColunaArmazem>& LayoutCupons() {
    static const std::vector<ColunaArmazem> c = {
        {"CODIGO", "INTEGER"},
        {"CODIGOIMP", "INTEGER"},
        {"TIPOREG", "VARCHAR(20)"},
        {"NUMFAB", "VARCHAR(20)"},
        {"MFADIC", "VARCHAR(20)"},
        {"MODELO", "VARCHAR(20)"},
        {"NUMUSUARIO", "VARCHAR(20)"},
        {"NUMDOCTO", "VARCHAR(20)"},
        {"COO", "INTEGER"},
        {"DATAINIEMISSAO", "DATE"},
        {"SUBTOTDOCTO", "DECIMAL(16,2)"},
        {"DESCSUBTOTDOCTO", "DECIMAL(16,2)"},
        {"TIPODESCDOCTO", "VARCHAR(20)"},
        {"ACRESSUBTOTDOCTO", "DECIMAL(16,2)"},
        {"TIPOACRESDOCTO", "VARCHAR(20)"},
        {"TOTLIQUIDO", "DECIMAL(16,2)"},
        {"INDICACANCELA", "VARCHAR(20)"},
        {"ORDEMDESCACRES", "VARCHAR(20)"},
        {"NOMEADQUIR", "VARCHAR(20)"},
        {"CPFCNPJADQUIR", "VARCHAR(20)"},
        {"CONTROLE", "INTEGER"},
    };
    return c;
}

const std::vector<ColunaArmazem>& LayoutItens() {
    static const std::vector<ColunaArmazem> c = {
        {"CODIGO", "INTEGER"},
        {"CODIGOIMP", "INTEGER"},
        {"CODCUPOM", "INTEGER"},
        {"TIPO", "VARCHAR(50)"},
        {"NUMFAB", "VARCHAR(50)"},
        {"MFADICIONAL", "VARCHAR(50)"},
        {"MODELO", "VARCHAR(50)"},
        {"NUMUSUARIO", "DECIMAL(15,2)"},
        {"COO", "INTEGER"},
        {"CCF_CVC_CBP", "DECIMAL(15,2)"},
        {"NUMITEM", "DECIMAL(15,2)"},
        {"CODPRODSERV", "VARCHAR(50)"},
        {"DESCRICAO", "VARCHAR(500)"},
        {"QUANTIDADE", "DECIMAL(15,2)"},
        {"UNIDADE", "VARCHAR(50)"},
        {"VLRUNITARIO", "DECIMAL(15,2)"},
        {"DESCITEM", "DECIMAL(15,2)"},
        {"ACRESITEM", "DECIMAL(15,2)"},
        {"VLRTOTLIQ", "DECIMAL(15,2)"},
        {"TOTPARCIAL", "VARCHAR(50)"},
        {"INDCANCELA", "VARCHAR(50)"},
        {"QTECANCELA", "DECIMAL(15,2)"},
        {"VLRCANCELA", "DECIMAL(15,2)"},
        {"CANCELAACRESITEM", "DECIMAL(15,2)"},
        {"INDARREDTRUNC", "VARCHAR(50)"},
        {"DECIMAISQTE", "DECIMAL(15,2)"},
        {"DECIMAISVLR", "DECIMAL(15,2)"},
        {"CONTROLE", "INTEGER"},
    };
    return c;
}

// The store's table when the file holds it, else a row source of its layout
// that yields no row.
QString TabelaArmazem(fb::Database& db, const char* tabela, const std::vector<ColunaArmazem>& layout) {
    if (fb::catalog::TableExists(db, QLatin1String(tabela))) return QLatin1String(tabela);
    QStringList colunas;
    for (const ColunaArmazem& c : layout)
        colunas << QStringLiteral("CAST( NULL AS %1 ) AS %2").arg(QLatin1String(c.tipo), QLatin1String(c.nome));
    return QStringLiteral("( SELECT ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM RDB$DATABASE WHERE 1 = 0 )");
}

// The failure form of every operation here: shown with the SQL lines, then
// raised, both as "ERRO Tdmarquivos::<operation>\n " + message.
consulta::Operacao Forma(const char* operacao) {
    return consulta::OperacaoM(QStringLiteral("ERRO Tdmarquivos::") + QLatin1String(operacao) + QStringLiteral("\n "));
}

// Every column of a register, all rows or those whose coluna holds the code.
void Registro(QStringList& l, const QString& tabela, const char* coluna, const QString& codigo) {
    l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + tabela;
    if (!codigo.isEmpty()) l << QStringLiteral("WHERE ") + QLatin1String(coluna) + QStringLiteral(" = ") + consulta::InteiroSql(codigo);
}

}  // namespace

// ================================================================ registers

ui::DataSource* Tdmarquivos::AudCadEcfs(const QString& ordem) {
    return Consulta(Forma("AudCadEcfs"), [](QStringList& l) { Registro(l, AUD050_ECF_CAD, nullptr, QString()); }, ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::AudCadEcfCupons(const QString& codEcf, const QString& ordem) {
    return Consulta(Forma("AudCadEcfCupons"), [&](QStringList& l) { Registro(l, AUD051_ECF_CUPONS, "CODECF", codEcf); },
                    ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::AudCadEcfCuponsProd(const QString& codCupom, const QString& ordem) {
    return Consulta(Forma("AudCadEcfCuponsProd"),
                    [&](QStringList& l) { Registro(l, AUD052_ECF_CUPONS_PROD, "CODCUPOM", codCupom); }, ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

// ====================================== store records not yet in the registers

ui::DataSource* Tdmarquivos::AudImportaEcfsDoTdm(const QString& ordem) {
    return Consulta(Forma("AudImportaEcfsDoTdm"), [this](QStringList& l) {
        l << QStringLiteral("SELECT A.*, B.NUMFAB");
        l << QStringLiteral("FROM ") + TabelaArmazem(*db_, "A101_REGE01", LayoutEquipamentos()) + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD050_ECF_CAD + QStringLiteral(" B");
        l << QStringLiteral("    ON ( B.NUMFAB = A.NUMFAB )");
        l << QStringLiteral("WHERE B.NUMFAB IS NULL");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::AudImpEcfCupDoTdm_2(const QString& ordem) {
    // In its own order, over a stored item table, the list sorts only the
    // row keys of the items whose coupon was not copied (with the copy's
    // code, NULL), then joins each item and its coupon in that order: sorting
    // the whole wide rows costs the engine far more. Another order sorts the
    // rows themselves.
    return Consulta(Forma("AudImpEcfCupDoTdm_2"), [this, &ordem](QStringList& l) {
        const QString itensArmazem = TabelaArmazem(*db_, "A115_REGE15", LayoutItens());
        const bool ordemPropria = ordem.isEmpty() && itensArmazem == QLatin1String("A115_REGE15");
        QStringList itens{ordemPropria ? QStringLiteral("K.TDM_CODCUPOM") : QStringLiteral("C.TDM_CODCUPOM")};
        for (const ColunaArmazem& c : LayoutItens()) itens << QStringLiteral("A.") + QLatin1String(c.nome);
        for (const ColunaArmazem& c : LayoutCupons()) itens << QStringLiteral("B.") + QLatin1String(c.nome);
        Selecao(l, itens);
        if (ordemPropria) {
            l << QStringLiteral("FROM ( SELECT A.RDB$DB_KEY AS LINHA, C.TDM_CODCUPOM");
            l << QStringLiteral("    FROM ") + itensArmazem + QStringLiteral(" A");
            l << QStringLiteral("    LEFT OUTER JOIN ") + AUD051_ECF_CUPONS + QStringLiteral(" C");
            l << QStringLiteral("        ON ( C.TDM_CODCUPOM = A.CODCUPOM )");
            l << QStringLiteral("    WHERE C.TDM_CODCUPOM IS NULL");
            l << QStringLiteral("    ORDER BY A.NUMFAB, A.CODCUPOM, A.CODIGO ) K");
            l << QStringLiteral("JOIN ") + itensArmazem + QStringLiteral(" A");
            l << QStringLiteral("    ON ( A.RDB$DB_KEY = K.LINHA )");
        } else {
            l << QStringLiteral("FROM ") + itensArmazem + QStringLiteral(" A");
        }
        l << QStringLiteral("LEFT OUTER JOIN ") + TabelaArmazem(*db_, "A114_REGE14", LayoutCupons()) +
                 QStringLiteral(" B");
        l << QStringLiteral("    ON ( B.CODIGO = A.CODCUPOM )");
        if (!ordemPropria) {
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD051_ECF_CUPONS + QStringLiteral(" C");
            l << QStringLiteral("    ON ( C.TDM_CODCUPOM = A.CODCUPOM )");
            l << QStringLiteral("WHERE C.TDM_CODCUPOM IS NULL");
        }
        if (!ordemPropria && ordem.isEmpty()) l << QStringLiteral("ORDER BY A.NUMFAB, A.CODCUPOM, A.CODIGO");
    }, ordem, QString());
}

ui::DataSource* Tdmarquivos::AudImpEcfCupProdDoTdm(const QString& ordem) {
    return Consulta(Forma("AudImpEcfCupProdDoTdm"), [this](QStringList& l) {
        // A store item was brought in when a register coupon copied from its
        // coupon holds an item of the same number.
        l << QStringLiteral("SELECT A.*, CAST( NULL AS VARCHAR(50) ) AS NUMFAB");
        l << QStringLiteral("FROM ") + TabelaArmazem(*db_, "A115_REGE15", LayoutItens()) + QStringLiteral(" A");
        l << QStringLiteral("WHERE NOT EXISTS ( SELECT 1 FROM ") + AUD051_ECF_CUPONS + QStringLiteral(" C");
        l << QStringLiteral("    JOIN ") + AUD052_ECF_CUPONS_PROD + QStringLiteral(" D ON ( D.CODCUPOM = C.CODIGO )");
        l << QStringLiteral("    WHERE C.TDM_CODCUPOM = A.CODCUPOM AND D.NUMITEM = A.NUMITEM )");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// ================================================================== lookups

int Tdmarquivos::ExisteEcfCadastrada(const QString& numFab) {
    int codigo = 0;
    Leitura(Forma("ExisteEcfCadastrada"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO, NUMFAB") << QStringLiteral("FROM ") + AUD050_ECF_CAD;
        l << QStringLiteral("WHERE NUMFAB = ") + TrataStringFirebird(numFab);
    }, [&codigo](fb::Query& q) {
        if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    });
    return codigo;
}

int Tdmarquivos::NotaCadastrada(const QString& codigoNfe) {
    int codigo = 0;
    Leitura(Forma("NotaCadastrada"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO") << QStringLiteral("FROM ") + AUD_ENT000_NOTAS;
        l << QStringLiteral("WHERE CODIGONFE = ") + consulta::InteiroSql(codigoNfe);
    }, [&codigo](fb::Query& q) {
        if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    });
    return codigo;
}
