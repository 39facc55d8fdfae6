// Query operations of the application module over service orders: the
// orders, taxpayers, auditors and suggested routines that the service-order
// import wrote into the OS_ tables, batch by batch, and the application's own
// service-order register. Order numbers, batch codes, registrations and order
// codes enter the SQL only as checked runs of digits, before any line is
// built; an order text from a window only as a list of columns. A failure
// gives its pair back before it is reported in the operation's form.
//
// The imported tables have no key: one order, taxpayer or servant stands
// once per batch, and a join stays within a batch only where it compares
// CODIGOIMP. A municipality code kept as text (END_CODIGO) meets the integer
// CODIGO of OS_MUNICIPIOS through NumeroTextoSeguro, so one lettered code
// cannot fail a whole listing.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "db/query/OsImportacoesSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

using consulta::DigitosSql;
using consulta::NumeroTextoSeguro;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::OperacaoMSo;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// "ERRO ROTINA Tdmarquivosapl::<method>: \n\n", the message, "\n\n" and,
// with sql, the statement's text.
Operacao FormaDupla(const char* metodo, bool sql, bool mostra) {
    Operacao op = mostra ? OperacaoM(FormaB(metodo) + QStringLiteral("\n\n")) : OperacaoR(FormaB(metodo) + QStringLiteral("\n\n"));
    op.sufixo = QStringLiteral("\n\n");
    op.comSql = sql;
    return op;
}

// Every column of a table, as the table orders them.
void Tudo(QStringList& l, const QString& tabela) { l << QStringLiteral("SELECT * ") + Tabela(tabela); }

// The columns of the second taxpayer layout from INSCRICAO to CODIGOIMP, in
// the order the service-order queries list them.
QStringList ContribInscrito2(const QString& a) {
    static const char* const colunas[] = {
        "INSCRICAO",  "NUMERO_OS", "CNPJ",       "NOME",         "END_LOGRAD_TIPO", "END_LOGRAD_NOME",
        "END_NUMERO", "END_BAIRRO", "END_CEP",   "END_CODIGO",   "END_UF",          "DDD",
        "FONES",      "CAMPO1",    "CAMPO2",     "CAMPO3",       "CAMPO4",          "NOME_FANTASIA",
        "CAMPO5",     "CAMPO6",    "EMAIL",      "ATIVIDADE_DESCR", "FAX_DDD",      "FAX_NUMERO",
        "END_COMPLEM", "CAMPO7",   "CODIGOIMP"};
    QStringList r;
    for (const char* c : colunas) r << a + QLatin1Char('.') + QLatin1String(c);
    return r;
}

// The lines of the taxpayers of one order of one batch with their address
// and phone texts (null when a part is null, as concatenation makes them).
void EmpresasDaOs(QStringList& l, const QString& codImp, const QString& numOs) {
    const QString lote = DigitosSql(codImp);
    const QString os = DigitosSql(numOs);
    Selecao(l, {QStringLiteral("A.CODIGOIMP"), QStringLiteral("A.OS"), QStringLiteral("A.INSCRICAO"),
                QStringLiteral("B.CNPJ"), QStringLiteral("B.NOME"), QStringLiteral("B.NOME_FANTASIA FANTASIA"),
                QStringLiteral("B.END_LOGRAD_TIPO || ' ' || B.END_LOGRAD_NOME || ', ' || B.END_NUMERO || ', ' || "
                               "B.END_BAIRRO ENDERECO"),
                QStringLiteral("B.END_CEP"), QStringLiteral("C.NOME NOME_MUNICIPIO"), QStringLiteral("B.END_UF"),
                QStringLiteral("'(' || B.DDD || ') ' || B.FONES TELEFONES"), QStringLiteral("B.ATIVIDADE_DESCR")});
    l << Tabela(OS_CONTRIB_OS, "A");
    l << Junta(OS_CONTRIB_INSCRITO_2, "B");
    l << QStringLiteral("    ON ( B.INSCRICAO = A.INSCRICAO AND A.CODIGOIMP = ") + lote + QStringLiteral(" )");
    l << Junta(OS_MUNICIPIOS, "C");
    l << QStringLiteral("    ON ( C.SIGLA_UF = B.END_UF AND C.CODIGOIMP = ") + lote +
             QStringLiteral(" AND C.CODIGO = ") + NumeroTextoSeguro(QStringLiteral("B.END_CODIGO")) +
             QStringLiteral(" )");
    l << QStringLiteral("WHERE A.CODIGOIMP = ") + lote + QStringLiteral(" AND A.OS = ") + os;
}

}  // namespace

// ================================================== imported service orders

ui::DataSource* Tdmarquivosapl::Os_Contrib(const QString& numOs, const QString& codImp, const QString& ordem) {
    return Consulta(
        OperacaoMSo(QStringLiteral("erro modulo Tdmarquivosapl::Os_Contrib: ")),
        [&](QStringList& l) {
            QStringList condicoes;
            if (!numOs.isEmpty()) condicoes << QStringLiteral("A.OS = ") + DigitosSql(numOs);
            if (!codImp.isEmpty()) condicoes << QStringLiteral("A.CODIGOIMP = ") + DigitosSql(codImp);
            Selecao(l, {QStringLiteral("'1' DBAPL"),
                        QStringLiteral("B.CODIGOIMP"),
                        QStringLiteral("A.OS"),
                        QStringLiteral("A.INSCRICAO"),
                        QStringLiteral("B.CNPJ"),
                        QStringLiteral("B.NOME"),
                        QStringLiteral("D.DATA"),
                        QStringLiteral("D.PERIODO_INI"),
                        QStringLiteral("D.PERIODO_FIM"),
                        QStringLiteral("B.END_LOGRAD_TIPO"),
                        QStringLiteral("B.END_LOGRAD_NOME"),
                        QStringLiteral("B.END_NUMERO"),
                        QStringLiteral("B.END_BAIRRO"),
                        QStringLiteral("B.END_CEP"),
                        QStringLiteral("B.END_CODIGO"),
                        QStringLiteral("C.NOME END_MUNICIPIO"),
                        QStringLiteral("B.END_UF"),
                        QStringLiteral("B.DDD"),
                        QStringLiteral("B.FONES"),
                        QStringLiteral("B.NOME_FANTASIA"),
                        QStringLiteral("A.CAMPO1"),
                        QStringLiteral("A.CAMPO2"),
                        QStringLiteral("A.CAMPO3"),
                        QStringLiteral("B.NUMERO_OS"),
                        QStringLiteral("B.CAMPO1"),
                        QStringLiteral("B.CAMPO2"),
                        QStringLiteral("B.CAMPO3"),
                        QStringLiteral("B.CAMPO4"),
                        QStringLiteral("B.CAMPO5"),
                        QStringLiteral("B.CAMPO6"),
                        QStringLiteral("B.EMAIL"),
                        QStringLiteral("B.ATIVIDADE_DESCR"),
                        QStringLiteral("B.FAX_DDD"),
                        QStringLiteral("B.FAX_NUMERO"),
                        QStringLiteral("B.END_COMPLEM"),
                        QStringLiteral("B.CAMPO7"),
                        QStringLiteral("A.CODIGOIMP")});
            l << Tabela(OS_CONTRIB_OS, "A");
            // Every imported copy of the taxpayer's register data joins.
            l << Junta(OS_CONTRIB_INSCRITO_2, "B") << QStringLiteral("    ON ( B.INSCRICAO = A.INSCRICAO )");
            l << Junta(OS_MUNICIPIOS, "C");
            l << QStringLiteral("    ON ( C.CODIGO = ") + NumeroTextoSeguro(QStringLiteral("B.END_CODIGO")) +
                     QStringLiteral(" AND C.SIGLA_UF = B.END_UF AND C.CODIGOIMP = A.CODIGOIMP )");
            l << Junta(OS_ORDEM_DE_SERVICO_1, "D")
              << QStringLiteral("    ON ( D.NUMERO = A.OS AND D.CODIGOIMP = A.CODIGOIMP )");
            if (!condicoes.isEmpty()) l << QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
        },
        ordem, QStringLiteral("ORDER BY A.OS, A.INSCRICAO"));
}

ui::DataSource* Tdmarquivosapl::CsOsImportAuditoresOs(const QString& codImp, const QString& numOs,
                                                      const QString& ordem) {
    return Consulta(
        FormaDupla("CsOsImportAuditoresOs", true, false),
        [&](QStringList& l) {
            const QString lote = DigitosSql(codImp);
            const QString os = DigitosSql(numOs);
            Selecao(l, {QStringLiteral("A.CADASTRO"), QStringLiteral("A.NOME"), QStringLiteral("A.FUNCAO")});
            l << Tabela(OS_SERVIDOR_1, "A");
            // The auditor row's batch is not compared: the servant of the
            // batch is listed once per batch that assigned it to the number.
            l << Junta(OS_AUDITOR_1, "B") << QStringLiteral("    ON ( B.CADASTRO = A.CADASTRO )");
            l << QStringLiteral("WHERE B.OS = ") + os + QStringLiteral(" AND A.CODIGOIMP = ") + lote;
        },
        ordem, QStringLiteral("ORDER BY A.NOME"));
}

ui::DataSource* Tdmarquivosapl::CsOsImportServidores(const QString& ordem) {
    return Consulta(
        FormaDupla("CsOsImportServidores", true, false), [](QStringList& l) { Tudo(l, OS_SERVIDOR_1); }, ordem,
        QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivosapl::CsOsImportOs(const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina dmarquivosapl::CsOsImportOs: ")),
        [](QStringList& l) {
            Selecao(l, {QStringLiteral("A.CODIGOIMP"), QStringLiteral("A.DATA"), QStringLiteral("B.DATA OS2_DATA"),
                        QStringLiteral("A.NUMERO"), QStringLiteral("A.PERIODO_INI"), QStringLiteral("A.PERIODO_FIM"),
                        QStringLiteral("B.PERIODO_INI OS2_PERIODO_INI"),
                        QStringLiteral("B.PERIODO_FIM OS2_PERIODO_FIM"), QStringLiteral("B.CAMPO1 OS2_CAMPO1"),
                        QStringLiteral("C.DESCRICAO TIPO_ACAO_FISCAL"), QStringLiteral("A.CAMPO1"),
                        QStringLiteral("A.CAMPO2")});
            l << Tabela(OS_ORDEM_DE_SERVICO_1, "A");
            l << Junta(OS_ORDEM_DE_SERVICO_2, "B")
              << QStringLiteral("    ON ( B.NUMERO = A.NUMERO AND B.CODIGOIMP = A.CODIGOIMP )");
            l << Junta(OS_TIPO_ACAO_FISCAL, "C")
              << QStringLiteral("    ON ( C.CODIGO = A.CAMPO2 AND C.CODIGOIMP = A.CODIGOIMP )");
        },
        ordem, QStringLiteral("ORDER BY B.CODIGOIMP, B.DATA, B.NUMERO"));
}

ui::DataSource* Tdmarquivosapl::CsOsImportOsEmpresas(const QString& codImp, const QString& numOs,
                                                     const QString& ordem) {
    return Consulta(
        FormaDupla("CsOsImportOsEmpresas", false, true),
        [&](QStringList& l) { EmpresasDaOs(l, codImp, numOs); }, ordem, QStringLiteral("ORDER BY B.NOME"));
}

ui::DataSource* Tdmarquivosapl::CsOsImportOsEmpresas_1(const QString& codImp, const QString& numOs,
                                                       const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmarquivosapl::CsOsImportOsEmpresas_1:")),
        [&](QStringList& l) { EmpresasDaOs(l, codImp, numOs); }, ordem, QStringLiteral("ORDER BY B.NOME"));
}

ui::DataSource* Tdmarquivosapl::CsOsImportRoteirosSugeridos(const QString& codImp, const QString& numOs,
                                                            const QString& ordem) {
    return Consulta(
        FormaDupla("CsOsImportRoteirosSugeridos", true, false),
        [&](QStringList& l) {
            const QString lote = DigitosSql(codImp);
            const QString os = DigitosSql(numOs);
            Selecao(l, {QStringLiteral("A.CODIGOIMP"), QStringLiteral("A.OS"), QStringLiteral("A.INSCRICAO"),
                        QStringLiteral("C.NOME"), QStringLiteral("D.DESCRICAO GRUPO_ROTEIRO"),
                        QStringLiteral("E.DESCRICAO ITEM_ROTEIRO"), QStringLiteral("A.COD_GRUPO_ROTEIRO"),
                        QStringLiteral("A.COD_ROTEIRO")});
            l << Tabela(OS_CONTRIB_OS_ROT_SUGERIDO, "A");
            // The taxpayer's order rows of the batch, whatever their order.
            l << Junta(OS_CONTRIB_OS, "B")
              << QStringLiteral("    ON ( B.INSCRICAO = A.INSCRICAO AND B.CODIGOIMP = A.CODIGOIMP )");
            l << Junta(OS_CONTRIB_INSCRITO_2, "C")
              << QStringLiteral("    ON ( C.INSCRICAO = B.INSCRICAO AND C.CODIGOIMP = B.CODIGOIMP )");
            l << Junta(OS_ROTEIRO_GRUPO_AUD, "D")
              << QStringLiteral("    ON ( D.CODIGO = A.COD_GRUPO_ROTEIRO AND D.CODIGOIMP = A.CODIGOIMP )");
            l << Junta(OS_ROTEIRO_ITEM_AUD, "E")
              << QStringLiteral("    ON ( E.COD_GRUPO = A.COD_GRUPO_ROTEIRO AND E.CODIGO = A.COD_ROTEIRO")
              << QStringLiteral("    AND E.CODIGOIMP = A.CODIGOIMP )");
            l << QStringLiteral("WHERE A.CODIGOIMP = ") + lote + QStringLiteral(" AND A.OS = ") + os;
        },
        ordem, QStringLiteral("ORDER BY A.OS, A.INSCRICAO, D.DESCRICAO, E.DESCRICAO"));
}

ui::DataSource* Tdmarquivosapl::Os_CsContribInscrito1(const QString& ordem) {
    return Consulta(
        consulta::OperacaoU(), [](QStringList& l) { Tudo(l, OS_CONTRIB_INSCRITO_1); }, ordem,
        QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivosapl::Os_CsContribInscrito2(const QString& ordem) {
    return Consulta(
        consulta::OperacaoU(), [](QStringList& l) { Tudo(l, OS_CONTRIB_INSCRITO_2); }, ordem,
        QStringLiteral("ORDER BY NOME"));
}

bool Tdmarquivosapl::OsJaImportada(const QString& numero) {
    // The import sends the number as a text literal; its quotes come off.
    QString n = numero.trimmed();
    if (n.size() >= 2 && n.startsWith(QLatin1Char('\'')) && n.endsWith(QLatin1Char('\'')))
        n = n.mid(1, n.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")).trimmed();
    if (n.isEmpty() || n.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0) return false;
    consulta::Parametros p;
    return Existe(
        OperacaoR(FormaA("OsJaImportada")),
        [&](QStringList& l) {
            const QString numero = p.Inteiro(QStringLiteral("NUMERO"), DigitosSql(n).toLongLong());
            Tudo(l, OS_ORDEM_DE_SERVICO_1);
            l << QStringLiteral("WHERE NUMERO = ") + numero;
        },
        p.Vinculo());
}

ui::DataSource* Tdmarquivosapl::Os_DetContrib_2(const QString& inscricao) {
    return Consulta(OperacaoR(FormaA("Os_DetContrib_2")), [&](QStringList& l) {
        const QString n = DigitosSql(inscricao);
        Selecao(l, {QStringLiteral("A.NOME"), QStringLiteral("A.INSCRICAO"), QStringLiteral("A.CNPJ"),
                    QStringLiteral("B.NOME END_MUNICIPIO"), QStringLiteral("A.END_UF"),
                    QStringLiteral("A.END_LOGRAD_TIPO"), QStringLiteral("A.END_LOGRAD_NOME"),
                    QStringLiteral("A.END_NUMERO"), QStringLiteral("A.END_BAIRRO"), QStringLiteral("A.END_CEP"),
                    QStringLiteral("A.END_CODIGO"), QStringLiteral("A.DDD"), QStringLiteral("A.FONES"),
                    QStringLiteral("A.CAMPO1"), QStringLiteral("A.CAMPO2"), QStringLiteral("A.CAMPO3"),
                    QStringLiteral("A.CAMPO4"), QStringLiteral("A.NOME_FANTASIA"), QStringLiteral("A.CAMPO5"),
                    QStringLiteral("A.CAMPO6"), QStringLiteral("A.EMAIL"), QStringLiteral("A.ATIVIDADE_DESCR"),
                    QStringLiteral("A.FAX_DDD"), QStringLiteral("A.FAX_NUMERO"), QStringLiteral("A.END_COMPLEM"),
                    QStringLiteral("A.CAMPO7"), QStringLiteral("A.CODIGOIMP")});
        l << Tabela(OS_CONTRIB_INSCRITO_2, "A");
        l << Junta(OS_MUNICIPIOS, "B");
        l << QStringLiteral("    ON ( B.CODIGO = ") + NumeroTextoSeguro(QStringLiteral("A.END_CODIGO")) +
                 QStringLiteral(" AND B.SIGLA_UF = A.END_UF AND B.CODIGOIMP = A.CODIGOIMP )");
        l << QStringLiteral("WHERE A.INSCRICAO = ") + n;
    });
}

// ======================================== application service-order register

namespace {

// The taxpayer rows of the register's orders joined to the taxpayer register.
void ContribDoRegistro(QStringList& l, const QStringList& itens) {
    Selecao(l, itens);
    l << Tabela(AA102_OSAPLCONTRIB, "A");
    l << Junta(AA000_CADCONTRIB, "B") << QStringLiteral("    ON ( B.INSCRICAO = A.CODESTAB )");
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CadOsApl(const QString& ordem) {
    return Consulta(
        OperacaoR(FormaA("CadOsApl")), [](QStringList& l) { Tudo(l, AA101_OSAPL); }, ordem,
        QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CadOsAplContrib(const QString& codOs, const QString& ordem) {
    return Consulta(
        OperacaoR(FormaA("CadOsAplContrib")),
        [&](QStringList& l) {
            const QString os = codOs.isEmpty() ? QString() : DigitosSql(codOs);
            ContribDoRegistro(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODOS"), QStringLiteral("A.CODESTAB"),
                                  QStringLiteral("A.CONTROLE"), QStringLiteral("B.CNPJ"), QStringLiteral("B.NOME"),
                                  QStringLiteral("B.INSCRICAO"), QStringLiteral("B.END_MUNICIPIO"),
                                  QStringLiteral("B.END_UF")});
            if (!os.isEmpty()) l << QStringLiteral("WHERE A.CODOS = ") + os;
        },
        ordem, QStringLiteral("ORDER BY A.CODOS"));
}

namespace {

// Every column of one of the order's detail tables, rows of that order only.
auto DetalheDaOs(const QString& tabela, const QString& codOs) {
    return [tabela, &codOs](QStringList& l) {
        const QString os = DigitosSql(codOs);
        Tudo(l, tabela);
        l << QStringLiteral("WHERE CODOS = ") + os;
    };
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CadOsAplRoteiros(const QString& codOs, const QString& ordem) {
    return Consulta(OperacaoR(FormaA("CadOsAplRoteiros")), DetalheDaOs(AA103_OSAPLROTEIROS, codOs), ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CadOsAplAuditores(const QString& codOs, const QString& ordem) {
    return Consulta(OperacaoR(FormaA("CadOsAplAuditores")), DetalheDaOs(AA104_OSAPLAUDITORES, codOs), ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::AaContribDaOs(const QString& codOs, const QString& ordem) {
    return Consulta(
        OperacaoR(FormaA("AaContribDaOs")),
        [&](QStringList& l) {
            const QString os = DigitosSql(codOs);
            ContribDoRegistro(
                l, {QStringLiteral("A.CODOS"), QStringLiteral("B.NOME"), QStringLiteral("B.NOME_FANTASIA"),
                    QStringLiteral("B.CNPJ"), QStringLiteral("B.INSCRICAO"), QStringLiteral("B.END_LOGRAD_TIPO"),
                    QStringLiteral("B.END_LOGRAD_NOME"), QStringLiteral("B.END_COMPLEM"),
                    QStringLiteral("B.END_NUMERO"), QStringLiteral("B.END_BAIRRO"), QStringLiteral("B.END_DISTRITO"),
                    QStringLiteral("B.END_MUNICIPIO"), QStringLiteral("B.END_CODIGO"), QStringLiteral("B.END_CEP"),
                    QStringLiteral("B.END_UF"), QStringLiteral("B.DDD"), QStringLiteral("B.FONES"),
                    QStringLiteral("B.ATIVIDADE_DESCR"), QStringLiteral("B.EMAIL")});
            l << QStringLiteral("WHERE A.CODOS = ") + os;
        },
        ordem, QStringLiteral("ORDER BY B.NOME"));
}

// ===================================================== service-order queries

ui::DataSource* Tdmarquivosapl::OsCadImportacoes(const QString& ordem) {
    return Consulta(OperacaoR(FormaA("OsCadImportacoes")), [](QStringList& l) { consulta::MontaOsCadImportacoes(l); },
                    ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::CsOsDaImportacao(const QString& codImp, int seletor, const QString& ordem) {
    return Consulta(
        OperacaoM(FormaB("CsOsDaImportacao")),
        [&](QStringList& l) { consulta::MontaCsOsDaImportacao(l, DigitosSql(codImp), seletor); }, ordem,
        QStringLiteral("ORDER BY NUMERO"));
}

ui::DataSource* Tdmarquivosapl::OsContribOsDuplicidade(bool soRepetidos, const QString& ordem) {
    return Consulta(
        OperacaoM(FormaB("OsContribOsDuplicidade")),
        [&](QStringList& l) { consulta::MontaOsContribOsDuplicidade(l, soRepetidos); }, ordem,
        QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivosapl::OsContribuintesDaOs(const QString& numOs, const QString& codImp,
                                                    const QString& ordem) {
    return Consulta(
        OperacaoM(FormaC("OsContribuintesDaOs")),
        [&](QStringList& l) {
            const QString os = DigitosSql(numOs);
            const QString lote = DigitosSql(codImp);
            Selecao(l, ContribInscrito2(QStringLiteral("A"))
                           << QStringLiteral("B.SIGLA_UF") << QStringLiteral("B.CODIGO")
                           << QStringLiteral("B.NOME END_MUNICIPIO") << QStringLiteral("B.CODIGOIMP COD_IMP_EM_MUNIC"));
            l << Tabela(OS_CONTRIB_INSCRITO_2, "A");
            // The municipality of the taxpayer's own batch; a taxpayer whose
            // batch has none is listed with it empty.
            l << Junta(OS_MUNICIPIOS, "B");
            l << QStringLiteral("    ON ( B.CODIGO = ") + NumeroTextoSeguro(QStringLiteral("A.END_CODIGO")) +
                     QStringLiteral(" AND UPPER( B.SIGLA_UF ) = UPPER( A.END_UF )");
            l << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )");
            l << QStringLiteral("WHERE ( A.NUMERO_OS = ") + os + QStringLiteral(" AND A.CODIGOIMP = ") + lote +
                     QStringLiteral(" )");
        },
        ordem, QStringLiteral("ORDER BY A.NOME"));
}

ui::DataSource* Tdmarquivosapl::OsContribuintesOs_2(const QString& ordem) {
    return Consulta(
        OperacaoM(FormaC("OsContribuintesOs_2")),
        [](QStringList& l) {
            Selecao(l, {QStringLiteral("C.NUMERO NUMERO_OS"),
                        QStringLiteral("B.CNPJ_BASE"),
                        QStringLiteral("B.CNPJ_FILIAL"),
                        QStringLiteral("B.CNPJ_DIG"),
                        QStringLiteral("LPAD( B.CNPJ_BASE, 8, '0' ) || '/' || LPAD( B.CNPJ_FILIAL, 4, '0' ) || '-' || "
                                       "LPAD( B.CNPJ_DIG, 2, '0' ) CNPJ"),
                        QStringLiteral("B.NOME"),
                        QStringLiteral("A.OS"),
                        QStringLiteral("A.INSCRICAO"),
                        QStringLiteral("C.DATA"),
                        QStringLiteral("C.PERIODO_INI"),
                        QStringLiteral("C.PERIODO_FIM"),
                        QStringLiteral("D.DATA OS2_DATA"),
                        QStringLiteral("B.END_LOGRAD_TIPO"),
                        QStringLiteral("B.END_LOGRAD_NOME"),
                        QStringLiteral("B.END_NUMERO"),
                        QStringLiteral("B.END_BAIRRO"),
                        QStringLiteral("B.END_CEP"),
                        QStringLiteral("B.END_CODIGO"),
                        QStringLiteral("B.END_UF"),
                        QStringLiteral("B.DDD"),
                        QStringLiteral("B.FONES"),
                        QStringLiteral("B.CAMPO1"),
                        QStringLiteral("B.CAMPO2"),
                        QStringLiteral("B.CAMPO3"),
                        QStringLiteral("B.CAMPO4"),
                        QStringLiteral("B.NOME_FANTASIA"),
                        QStringLiteral("B.EMAIL"),
                        QStringLiteral("B.END_COMPLEM"),
                        QStringLiteral("B.CODIGOIMP"),
                        QStringLiteral("B.INSCRICAO"),
                        QStringLiteral("C.NUMERO"),
                        QStringLiteral("C.CAMPO1"),
                        QStringLiteral("A.CAMPO1 CONTRIB_OS_CAMPO1"),
                        QStringLiteral("A.CAMPO2 CONTRIB_OS_CAMPO2"),
                        QStringLiteral("A.CAMPO3 CONTRIB_OS_CAMPO3"),
                        QStringLiteral("A.CODIGOIMP"),
                        QStringLiteral("C.CODIGOIMP CODIMP_EM_OS1")});
            l << Tabela(OS_CONTRIB_OS, "A");
            l << Junta(OS_CONTRIB_INSCRITO_1, "B")
              << QStringLiteral("    ON ( B.INSCRICAO = A.INSCRICAO AND B.CODIGOIMP = A.CODIGOIMP )");
            l << Junta(OS_ORDEM_DE_SERVICO_1, "C")
              << QStringLiteral("    ON ( C.NUMERO = A.OS AND C.CODIGOIMP = A.CODIGOIMP )");
            l << Junta(OS_ORDEM_DE_SERVICO_2, "D")
              << QStringLiteral("    ON ( D.NUMERO = A.OS AND D.CODIGOIMP = A.CODIGOIMP )");
        },
        ordem, QStringLiteral("ORDER BY A.OS, A.INSCRICAO"));
}
