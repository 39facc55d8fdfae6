// Query operations of the application module over the inspection processes,
// their servants, the periods to inspect and the taxpayers register. Every
// operation runs in the module's query frame: registrations, CNPJs and
// process numbers enter the SQL only as checked runs of digits, an order text
// from a window only as a list of columns, and a failure gives its pair back
// before it is reported under the operation's prefix.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

#include <QRegularExpression>

using consulta::DigitosSql;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;
using namespace aplformas;

// ==================================================== inspection processes

namespace {

// The process number written in groups: the first 15 characters of the
// stored CHAR(20) value (left-filled with zeros when shorter) as
// ddd.ddd  dddd  d; characters 12 to 15 do not appear.
QString TalpoFormatado() {
    // LPAD in Firebird also cuts a longer value to 15 characters, so the pieces below count
    // positions in a text of fixed length. One arg call fills all four places of %1, since it
    // replaces every occurrence of the lowest marker.
    const QString p = QStringLiteral("LPAD( A.NUMERO_TALPO, 15, '0' )");
    // For '123456789012345' the pieces are '123', '456', '7890' and '1', giving '123.456  7890
    // 1'.
    return QStringLiteral("SUBSTRING( %1 FROM 1 FOR 3 ) || '.' || SUBSTRING( %1 FROM 4 FOR 3 ) || '  ' || "
                          "SUBSTRING( %1 FROM 7 FOR 4 ) || '  ' || SUBSTRING( %1 FROM 11 FOR 1 ) TALPO_FORMAT")
        .arg(p);
}

}  // namespace

// The value of escolha picks the rows: 0 takes those with a null CONTROLE, 1 those with CONTROLE
// equal to 1, and another value adds no WHERE at all. A row whose CONTROLE holds something else,
// say 2, therefore shows up just in that last case.
ui::DataSource* Tdmarquivosapl::VistProcessos(const QString& ordem, int escolha, bool formatado) {
    return Consulta(
        OperacaoR(FormaA("VistProcessos")),
        [&](QStringList& l) {
            // TALPO_FORMAT is an extra column, second in the result, and is there only when
            // formatado is true; a caller that passes false must not read it. The default order
            // sorts by the raw number, not by the formatted text.
            QStringList itens{QStringLiteral("A.NUMERO_TALPO")};
            if (formatado) itens << TalpoFormatado();
            // CONCLUIDO comes from a CASE with no ELSE: it is 'SIM' for CONTROLE 1 and null
            // otherwise. The raw CONTROLE is selected as well.
            itens << QStringList{
                QStringLiteral("G.NOME NOME_CONTRIBUINTE"),
                QStringLiteral("A.SERVIDOR"),
                QStringLiteral("B.NOME NOME_DO_SERVIDOR"),
                QStringLiteral("G.CNPJ"),
                QStringLiteral("G.INSCRICAO"),
                QStringLiteral("J.DESCRICAO DESCRICAO_SITUACAO"),
                QStringLiteral("A.OS"),
                QStringLiteral("CASE WHEN A.CONTROLE = 1 THEN 'SIM' END CONCLUIDO"),
                QStringLiteral("F.DATA"),
                QStringLiteral("A.N_ORDEM"),
                QStringLiteral("F.PERIODO_INI PERIODO_FISC_INI"),
                QStringLiteral("F.PERIODO_FIM PERIODO_FISC_FIM"),
                QStringLiteral("C.DESCRICAO CATEGORIA_PROCESSO"),
                QStringLiteral("D.DESCRICAO TIPO_DE_PROCESSO"),
                QStringLiteral("E.DESCRICAO FORMATO_PROCESSO"),
                QStringLiteral("A.CATEGORIA"),
                QStringLiteral("F.CODIGO"),
                QStringLiteral("F.PERIODO_INI PERIODO_FISC_INI"),
                QStringLiteral("F.PERIODO_FIM PERIODO_FISC_FIM"),
                QStringLiteral("A.TIPO"),
                QStringLiteral("A.FORMATO"),
                QStringLiteral("A.COD_SITUACAO"),
                QStringLiteral("A.CONTRIBUINTE"),
                QStringLiteral("H.CARGO CARGO_AUTORID"),
                QStringLiteral("B.CADASTRO"),
                QStringLiteral("B.CARGO"),
                QStringLiteral("G.END_LOGRAD_TIPO"),
                QStringLiteral("G.END_LOGRAD_NOME"),
                QStringLiteral("G.END_NUMERO"),
                QStringLiteral("G.END_BAIRRO"),
                QStringLiteral("G.END_CEP"),
                QStringLiteral("G.END_CODIGO"),
                QStringLiteral("G.END_MUNICIPIO"),
                QStringLiteral("G.END_UF"),
                QStringLiteral("G.DDD"),
                QStringLiteral("G.FONES"),
                QStringLiteral("G.NOME_FANTASIA"),
                QStringLiteral("G.EMAIL"),
                QStringLiteral("G.ATIVIDADE_DESCR"),
                QStringLiteral("A.CONTROLE"),
                QStringLiteral("G.END_COMPLEM"),
            };
            Selecao(l, itens);
            l << Tabela(VIST_PROC_CAD2, "A");
            l << Junta(VIST_SERVIDOR, "B") << QStringLiteral("    ON ( B.CADASTRO = A.SERVIDOR )");
            l << Junta(VIST_PROC_CATEG, "C") << QStringLiteral("    ON ( C.CODIGO = A.CATEGORIA )");
            l << Junta(VIST_PROC_TIPOS, "D") << QStringLiteral("    ON ( D.CODIGO = A.TIPO )");
            l << Junta(VIST_PROC_FORMATOS, "E") << QStringLiteral("    ON ( E.CODIGO = A.FORMATO )");
            l << Junta(AA101_OSAPL, "F") << QStringLiteral("    ON ( F.CODIGO = A.OS )");
            // CONTRIBUINTE of the process holds a registration, so this join goes by INSCRICAO and
            // not by a code.
            l << Junta(AA000_CADCONTRIB, "G") << QStringLiteral("    ON ( G.INSCRICAO = A.CONTRIBUINTE )");
            l << Junta(VIST_AUTORIDADES, "H") << QStringLiteral("    ON ( H.CODIGO = A.PARECER_CODAUTORID )");
            l << Junta(VIST_MOTIVOS_CANC, "J") << QStringLiteral("    ON ( J.CODIGO = A.COD_SITUACAO )");
            if (escolha == 0)
                l << QStringLiteral("WHERE A.CONTROLE IS NULL");
            else if (escolha == 1)
                l << QStringLiteral("WHERE A.CONTROLE = 1");
        },
        ordem, QStringLiteral("ORDER BY A.NUMERO_TALPO"));
}

// Leading zeros on either side do not matter: a typed '000123' finds a stored '123' and the
// reverse. The typed number is checked and rewritten inside the builder, so a refusal is raised
// within the operation's frame.
bool Tdmarquivosapl::Vist_ExisteProcesso(const QString& numero) {
    return Existe(OperacaoR(FormaA("Vist_ExisteProcesso")), [&](QStringList& l) {
        // The typed number without its leading zeros ("0" for zeros alone),
        // compared with the stored text read the same way: the column is
        // never converted, so a stored number with a hyphen or of more than
        // 18 digits fails no check.
        static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
        const QString t = numero.trimmed();
        // This match must come before the text is put between quotes below: with digits alone
        // there is no quote to escape. An empty or blank number fails here too, because the
        // pattern asks for at least one digit.
        if (!digitos.match(t).hasMatch())
            throw consulta::ErroConsulta(QStringLiteral("'%1' não é um número inteiro válido").arg(numero));
        QString semZeros = t;
        // '000123' becomes '123', while '0000' becomes empty and is put back to '0', which is also
        // what the SQL expression below gives for stored zeros.
        semZeros.remove(QRegularExpression(QStringLiteral("^0+")));
        if (semZeros.isEmpty()) semZeros = QStringLiteral("0");
        l << QStringLiteral("SELECT * ") + Tabela(VIST_PROC_CAD2);
        l << QStringLiteral("WHERE TRIM( NUMERO_TALPO ) SIMILAR TO '[0-9]+'");
        // From the inside out: a stored '000' is trimmed to '', NULLIF turns that into null and
        // COALESCE into '0'; a stored '000123' ends as '123'. A change here has to be matched in
        // the preparation of semZeros, or equal numbers stop meeting.
        l << QStringLiteral("AND COALESCE( NULLIF( TRIM( LEADING '0' FROM TRIM( NUMERO_TALPO ) ), '' ), '0' ) = '") +
                 semZeros + QLatin1Char('\'');
    });
}

ui::DataSource* Tdmarquivosapl::VistProcServidores(const QString& ordem) {
    return Consulta(
        OperacaoR(FormaA("VistProcServidores")),
        [](QStringList& l) { l << QStringLiteral("SELECT * ") + Tabela(VIST_SERVIDOR); }, ordem,
        QStringLiteral("ORDER BY NOME"));
}

// The filter is taken by value, so the builder checks and reads this call's own copy. Without a
// filter the statement has no WHERE.
ui::DataSource* Tdmarquivosapl::Aud_PeriodosAFiscalizar(const QString& ordem, TInfFiltro filtro) {
    return Consulta(
        OperacaoR(FormaA("Aud_PeriodosAFiscalizar")),
        [&](QStringList& l) {
            // These items feed both the SELECT and the list of columns a filter may name. Each
            // must keep the form alias.column, optionally followed by a blank and an output name,
            // because the code below cuts the column out at those two characters.
            const QStringList itens{
                QStringLiteral("C.NOME NOME_DA_EMPRESA"),    QStringLiteral("C.FANTASIA"),
                QStringLiteral("C.CODIGO CODIGO_EM_EMPRESA"), QStringLiteral("B.NOME NOME_EM_ESTAB"),
                QStringLiteral("B.CNPJ"),                    QStringLiteral("B.INSCRICAO"),
                QStringLiteral("A.CODIGO CODIGO_EM_PERIODO"), QStringLiteral("A.DESCRICAO DESCRICAO_PERIODO"),
                QStringLiteral("A.DATA_INICIO"),             QStringLiteral("A.DATA_FINAL"),
            };
            Selecao(l, itens);
            l << Tabela(AUD_03_PERIODO, "A");
            l << Junta(AUD_02_ESTAB, "B") << QStringLiteral("    ON ( B.CODIGO = A.CODESTAB )");
            // The company hangs on the establishment, not on the period, so this join has to
            // follow the one that brings in B.
            l << Junta(AUD_01_EMPRESA, "C") << QStringLiteral("    ON ( C.CODIGO = B.CODEMPRESA )");
            // A grid filter names the selected table columns (C.NOME, B.CNPJ,
            // ...); its own checks refuse any other.
            if (filtro.TemFiltro()) {
                QStringList colunas;
                // 'C.NOME NOME_DA_EMPRESA' is cut at the blank to 'C.NOME' and then at the dot to
                // 'NOME'. The alias is lost, so NOME and CODIGO each stand twice in the list, once
                // per table they are selected from.
                for (const QString& item : itens) colunas << item.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('.'), 1);
                filtro.VerificaColunas(colunas);
                l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
            }
        },
        ordem, QStringLiteral("ORDER BY C.NOME, B.CNPJ, A.DATA_INICIO"));
}

// ====================================================== taxpayers register

ui::DataSource* Tdmarquivosapl::AaCadContrib(const QString& ordem) {
    return Consulta(
        OperacaoR(FormaA("AaCadContrib")),
        [](QStringList& l) {
            Selecao(l, {QStringLiteral("NOME"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CNPJ"),
                        QStringLiteral("INSCRICAO"), QStringLiteral("END_LOGRAD_TIPO"),
                        QStringLiteral("END_LOGRAD_NOME"), QStringLiteral("END_COMPLEM"), QStringLiteral("END_NUMERO"),
                        QStringLiteral("END_BAIRRO"), QStringLiteral("END_DISTRITO"), QStringLiteral("END_MUNICIPIO"),
                        QStringLiteral("END_CODIGO"), QStringLiteral("END_CEP"), QStringLiteral("END_UF"),
                        QStringLiteral("DDD"), QStringLiteral("FONES"), QStringLiteral("ATIVIDADE_DESCR"),
                        QStringLiteral("EMAIL")});
            l << Tabela(AA000_CADCONTRIB);
        },
        ordem, QStringLiteral("ORDER BY NOME"));
}

namespace {

// The register rows whose column holds the number.
auto ContribPor(const char* coluna, const QString& valor) {
    // The builder keeps a reference to valor, so it must run while the caller's string is alive;
    // the three checks below hand it straight to Existe. The digits check sits inside the lambda
    // and so runs with the query, not when the builder is made.
    return [coluna, &valor](QStringList& l) {
        const QString n = DigitosSql(valor);
        l << QStringLiteral("SELECT INSCRICAO ") + Tabela(AA000_CADCONTRIB);
        l << QStringLiteral("WHERE ") + QLatin1String(coluna) + QStringLiteral(" = ") + n;
    };
}

}  // namespace

bool Tdmarquivosapl::AaContribJaCadastrado(const QString& inscricao) {
    return Existe(OperacaoR(FormaA("AaContribJaCadastrado")), ContribPor("INSCRICAO", inscricao));
}

bool Tdmarquivosapl::ContribNaoCadastrado(const QString& inscricao) {
    return !Existe(OperacaoR(FormaA("ContribNaoCadastrado")), ContribPor("INSCRICAO", inscricao));
}

bool Tdmarquivosapl::ContribAplJaExiste(const QString& cnpj) {
    return Existe(OperacaoR(FormaA("ContribAplJaExiste")), ContribPor("CNPJ", cnpj));
}

// An empty valor gives a default record without a query, and a number that is not found gives a
// default record too, so the caller has to look at the contents to know whether a row was loaded.
// A nonzero porInscricao reads valor as a registration, zero reads it as a CNPJ.
TInfCadContrib Tdmarquivosapl::AaPegaDadosContrib(const QString& valor, int porInscricao) {
    TInfCadContrib registro;
    if (valor.isEmpty()) return registro;
    Leitura(
        OperacaoR(FormaA("AaPegaDadosContrib")),
        [&](QStringList& l) {
            const QString n = DigitosSql(valor);
            l << QStringLiteral("SELECT * ") + Tabela(AA000_CADCONTRIB);
            l << (porInscricao != 0 ? QStringLiteral("WHERE INSCRICAO = ") : QStringLiteral("WHERE CNPJ = ")) + n;
        },
        [&](fb::Query& q) {
            // Just the first row is loaded, should the column hold the number more than once.
            if (!q.Eof()) registro.PreencheDoDataSet(q);
        });
    return registro;
}
