// Where the amounts that count against the ICMS anticipation come from: the
// debit statements of assessments and spontaneous denunciations (registers
// menu and anticipation screens) and the principal paid per month by DAE and
// GNRE. Each listing is one statement over a union of its origins, every row
// tagged by the origin it was typed in.
//
// Revenue codes of a statement line are kept as text: they are compared with
// the revenue-code lists only through the text-to-number rule of the query
// routines, so one lettered code cannot fail the whole list.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Some constants carry accents, such as "MENU ANTECIPAÇÃO / DAEs", so texts are decoded as UTF-8
// here; QLatin1String is left for plain column names.
QString S(const char* texto) { return QString::fromUtf8(texto); }
QString Literal(const QString& texto) { return Rotinasgerais::TrataStringFirebird(texto); }
// A text constant of a union branch, as VARCHAR so that shorter ones come
// back without trailing blanks.
QString Texto(const char* texto, const char* nome) {
    // The 40 characters are a limit for every label: Firebird raises a truncation error on a
    // longer text, which would fail the whole union. The same cast in each branch also gives the
    // column one type.
    return QStringLiteral("CAST( ") + Literal(S(texto)) + QStringLiteral(" AS VARCHAR(40) ) ") + QLatin1String(nome);
}

// Adds the name of a text file in the TextosSql folder to the plain operation. The name is read as
// Latin-1, unlike the prefix, so it should stay plain ASCII.
Operacao ComTexto(const char* prefixo, const char* arquivo) {
    Operacao op = OperacaoM(S(prefixo));
    op.salva = {QString::fromLatin1(arquivo), consulta::Pasta::TextosSql, true};
    return op;
}

// UNION ALL neither compares nor drops rows, so lines with equal values all stay in the list and
// all count. The callers write it before each branch except the first one.
void Uniao(QStringList& l) { l << QString() << QStringLiteral("UNION ALL") << QString(); }

// One origin of the combined statement list (13 columns).
struct RamoDemonst {
    // Tag of the branch, returned in the ORIGEM column and first key of the ORDER BY given with
    // the list.
    const char* origem;
    // linhas is the table of the statement lines, read as A; documento is the table of the
    // documents they belong to, read as B.
    QString linhas, documento;
    // Column of A that holds the CODIGO of its document in B.
    const char* ligacao;
    bool registro;  // statement of a register (revenue code) or monthly line of an anticipation document
    bool denuncia;  // the link is the denunciation's
};

}  // namespace

// ==================================================== statements of debit

ui::DataSource* Tdmarquivos::CsDemDebAiNfGeral(const QString& ordem) {
    // Lists the lines, not the documents: an assessment with three lines gives three rows, each
    // repeating the number, description and date of the document.
    return Consulta(ComTexto("erro rotina dmarquivos::CsDemDebAiNfGeral:", "CsDemDebAiNfGeral.txt"), [](QStringList& l) {
        // CODIGO_AI_NF is the link as typed in the line and COD_EM_AI_NF the code found in the
        // document table. When the document does not exist the first still has its value and the
        // second is NULL.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGO_AI_NF"), QStringLiteral("A.PER_APU_ANO"),
                    QStringLiteral("A.PER_APU_MES"), QStringLiteral("A.VLR_DEBITO"), QStringLiteral("A.COD_RECEITA"),
                    QStringLiteral("B.INSCRICAO"), QStringLiteral("B.NUMERO_AI_NF"),
                    QStringLiteral("B.DESCRICAO DESCRICAO_AI_NF"), QStringLiteral("B.DATA_LAVRATURA"),
                    QStringLiteral("C.DESCRICAO DESCRICAO_RECEITA"), QStringLiteral("B.CODIGO COD_EM_AI_NF")});
        l << QStringLiteral("FROM ") + AUD061_AI_NF_DEMONS + QStringLiteral(" A");
        // Outer joins here and below keep every line in the list, even one whose document or
        // revenue code is not found; an inner join would silently drop its amount.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD060_AI_NF + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.CODIGO_AI_NF )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("A.COD_RECEITA")) +
                 QStringLiteral(" )");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Same shape as the list of assessments, over the denunciations. The description keeps the alias
// DESCRICAO_AI_NF, but the date comes back as DATA and the document's code as COD_EM_DN_EXP, so a
// reader of both lists cannot share those two names.
ui::DataSource* Tdmarquivos::CsDemDebDenExpGeral(const QString& ordem) {
    return Consulta(ComTexto("erro rotina dmarquivos::CsDemDebDenExpGeral:", "CsDemDebDenExpGeral.txt"), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGO_DN_EXP"), QStringLiteral("A.PER_APU_ANO"),
                    QStringLiteral("A.PER_APU_MES"), QStringLiteral("A.VLR_DEBITO"), QStringLiteral("A.COD_RECEITA"),
                    QStringLiteral("B.INSCRICAO"), QStringLiteral("B.NUMERO_DN_EXP"),
                    QStringLiteral("B.DESCRICAO DESCRICAO_AI_NF"), QStringLiteral("B.DATA"),
                    QStringLiteral("C.DESCRICAO DESCRICAO_RECEITA"), QStringLiteral("B.CODIGO COD_EM_DN_EXP")});
        l << QStringLiteral("FROM ") + AUD065_DN_EXP_DEMONS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD064_DN_EXP + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.CODIGO_DN_EXP )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("A.COD_RECEITA")) +
                 QStringLiteral(" )");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::CsDemDeb_AiNf_De(const QString& ordem) {
    // The table has static storage, so the lambda below uses it without capturing it. It is filled
    // on the first call and only read afterwards. A new origin needs a row here, plus the flags
    // that choose its columns.
    static const RamoDemonst ramos[] = {
        {"CADASTRO_DE", AUD065_DN_EXP_DEMONS, AUD064_DN_EXP, "CODIGO_DN_EXP", true, true},
        {"CADASTRO_DE", AUD061_AI_NF_DEMONS, AUD060_AI_NF, "CODIGO_AI_NF", true, false},
        {"ANTECIP_AI_AP", AUD121_AI_NF_ANTPARC, AUD120_AI_NF, "CODIGO_AI_NF", false, false},
        {"ANTECIP_AI_AT", AUD122_AI_NF_ANTTOT, AUD120_AI_NF, "CODIGO_AI_NF", false, false},
        {"ANTECIP_DE_AP", AUD126_DE_ANTPARC, AUD125_DE, "CODIGO_DE", false, true},
        {"ANTECIP_DE_AT", AUD127_DE_ANTTOT, AUD125_DE, "CODIGO_DE", false, true},
    };
    return Consulta(ComTexto("erro rotina Tdmarquivos::CsDemDeb_AiNf_De:", "CsDemDeb_AiNf_De.txt"), [](QStringList& l) {
        // The outer statement picks the columns by the names the first branch gives them, which
        // lets the ORDER BY use ORIGEM and CODIGO over the whole union.
        l << QStringLiteral("SELECT ORIGEM, CODIGO, CODIGO_AI_NF, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO,")
          << QStringLiteral("INSCRICAO, NUMERO, DESCRICAO_AI_NF, DATA, COD_RECEITA, DESCRICAO_RECEITA");
        l << QStringLiteral("FROM ") << QStringLiteral("(");
        bool primeiro = true;
        for (const RamoDemonst& r : ramos) {
            if (!primeiro) Uniao(l);
            primeiro = false;
            const QString ligacao = QStringLiteral("A.") + QLatin1String(r.ligacao);
            // A document is either an assessment or a denunciation, so one of the two link columns
            // is empty in each branch. The NULL is cast to give it a definite type beside the
            // links of the other branches.
            const QString nulo = QStringLiteral("CAST( NULL AS BIGINT )");
            QStringList c{Texto(r.origem, "ORIGEM"), QStringLiteral("A.CODIGO CODIGO"),
                          (r.denuncia ? nulo : ligacao) + QStringLiteral(" CODIGO_AI_NF"),
                          (r.denuncia ? ligacao : nulo) + QStringLiteral(" CODIGO_DN_EXP")};
            // A union matches columns by position, so both arms must add the same nine columns in
            // the same order; with the four above they make the 13 of the list. The monthly lines
            // have no revenue code: they get the text '0' and a NULL description of the same kind
            // as the registers' columns.
            if (r.registro)
                c << QStringLiteral("A.PER_APU_ANO PER_APU_ANO") << QStringLiteral("A.PER_APU_MES PER_APU_MES")
                  << QStringLiteral("A.VLR_DEBITO VLR_DEBITO") << QStringLiteral("B.INSCRICAO INSCRICAO")
                  << (r.denuncia ? QStringLiteral("B.NUMERO_DN_EXP NUMERO") : QStringLiteral("B.NUMERO_AI_NF NUMERO"))
                  << QStringLiteral("B.DESCRICAO DESCRICAO_AI_NF")
                  << (r.denuncia ? QStringLiteral("B.DATA DATA") : QStringLiteral("B.DATA_LAVRATURA DATA"))
                  << QStringLiteral("A.COD_RECEITA COD_RECEITA") << QStringLiteral("C.DESCRICAO DESCRICAO_RECEITA");
            else
                c << QStringLiteral("A.ANO PER_APU_ANO") << QStringLiteral("A.MES PER_APU_MES")
                  << QStringLiteral("A.VALOR VLR_DEBITO") << QStringLiteral("B.CODESTAB INSCRICAO")
                  << QStringLiteral("B.NUMERO NUMERO") << QStringLiteral("B.DESCRICAO DESCRICAO_AI_NF")
                  << QStringLiteral("B.DATA DATA") << QStringLiteral("CAST( 0 AS VARCHAR(5) ) COD_RECEITA")
                  << QStringLiteral("CAST( NULL AS VARCHAR(250) ) DESCRICAO_RECEITA");
            Selecao(l, c);
            l << QStringLiteral("FROM ") + r.linhas + QStringLiteral(" A");
            l << QStringLiteral("LEFT OUTER JOIN ") + r.documento + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.CODIGO = ") + ligacao + QStringLiteral(" )");
            // Only the register branches select C.DESCRICAO and have a COD_RECEITA to join by, so
            // this test must agree with the one that chose the columns.
            if (r.registro)
                l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" C")
                  << QStringLiteral("    ON ( C.CODIGO = ") + consulta::NumeroTextoSeguro(QStringLiteral("A.COD_RECEITA")) +
                         QStringLiteral(" )");
        }
        l << QStringLiteral(")");
    }, ordem, QStringLiteral("ORDER BY ORIGEM, CODIGO"));
}

// ================================================================ origins

ui::DataSource* Tdmarquivos::CsDetVlrPrincResAntParc(int tipo, const QString& ano, const QString& ordem) {
    // A tipo of 1 asks for the partial anticipation and 2 for the total one; any other value lists
    // the principal of all rows with no filter of type or revenue code. The four origins become
    // rows with the same seven columns.
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsDetVlrPrincResAntParc:")), [tipo, &ano](QStringList& l) {
        const char* tipoAnt = tipo == 1 ? "Antec. Parcial" : tipo == 2 ? "Antec. TOTAL" : "Todos";
        // The register tables are filtered by revenue code: the list of the anticipation asked for
        // stands in for a type column. CODRECEITA is compared directly here, without the text rule
        // used for the statement lines.
        const QString receitas =
            tipo == 1 || tipo == 2
                ? QStringLiteral("WHERE CODRECEITA IN( ") +
                      consulta::CodigosReceitas(tipo == 1 ? ReceitasAntecParcial : ReceitasAntecTotal, tipo == 1)
                          .join(QStringLiteral(", ")) +
                      QStringLiteral(" )")
                : QString();
        // The anticipation tables store the type itself, so a tipo of 2 gives "WHERE TIPO_ANTECIP
        // = 2". Both filters stay empty when all types are wanted.
        const QString tipoAntecip =
            tipo == 1 || tipo == 2 ? QStringLiteral("WHERE TIPO_ANTECIP = ") + QString::number(tipo) : QString();
        Selecao(l, {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("ORIGEM"), QStringLiteral("ORIGEM_TEXTO"),
                    QStringLiteral("TIPOANT"), QStringLiteral("CODIGO"), QStringLiteral("VALOR_PRINC")});
        l << QStringLiteral("FROM (");
        struct Ramo {
            int origem;
            const char* texto;
            // A reference, not a copy: the rows live only while the lambda runs, and the table
            // names they point to outlive them.
            const QString& tabela;
            // True for the register tables, which keep the month as a competence text and select
            // by revenue code; false for the anticipation tables, with year, month and type in
            // columns of their own.
            bool registro;
        };
        const Ramo ramos[] = {{1, "MENU CADASTROS / DAEs", AUD000_DAE, true},
                              {2, "MENU CADASTROS / GNRE", AUD005_GNRE, true},
                              {3, "MENU ANTECIPAÇÃO / DAEs", AUD101_ANTDAE, false},
                              {4, "MENU ANTECIPAÇÃO / GNRE", AUD105_ANTGNRE, false}};
        bool primeiro = true;
        for (const Ramo& r : ramos) {
            if (!primeiro) Uniao(l);
            primeiro = false;
            QStringList c;
            // The competence is cut by position: "2015/03" gives '2015' and '03', skipping the
            // fifth character. The other tables store the month apart, so 3 is padded to '03';
            // without that, the text order would put '3' after '10' and the same month would
            // differ between origins.
            if (r.registro)
                c << QStringLiteral("SUBSTRING( COMPETENCIA FROM 1 FOR 4 ) ANO")
                  << QStringLiteral("SUBSTRING( COMPETENCIA FROM 6 FOR 2 ) MES");
            else
                c << QStringLiteral("ANO") << QStringLiteral("LPAD( MES, 2, '0' ) MES");
            // ORIGEM is a number here, so the rows of one month sort in the order of the table
            // above. VALOR is renamed so that all branches offer VALOR_PRINC.
            c << QString::number(r.origem) + QStringLiteral(" ORIGEM") << Texto(r.texto, "ORIGEM_TEXTO")
              << Texto(tipoAnt, "TIPOANT") << QStringLiteral("CODIGO")
              << (r.registro ? QStringLiteral("VALOR_PRINC") : QStringLiteral("VALOR VALOR_PRINC"));
            Selecao(l, c);
            l << QStringLiteral("FROM ") + r.tabela;
            // Each kind of table gets the filter written for its own columns; an empty one adds no
            // line, since a lone WHERE would break the statement.
            const QString& filtro = r.registro ? receitas : tipoAntecip;
            if (!filtro.isEmpty()) l << filtro;
        }
        // The year is filtered outside the union, once for the four origins, because for the
        // registers ANO exists only as the alias of a piece of text.
        l << QStringLiteral(")");
        // The year is compared as text: the registers' year is a piece of
        // their competence text.
        if (!ano.isEmpty()) l << QStringLiteral("WHERE ANO = ") + Literal(InteiroSql(ano));
    }, ordem, QStringLiteral("ORDER BY ANO,MES,ORIGEM,CODIGO"));
}

// Puts the lines of the assessments and denunciations of both menus into one layout of 14 columns,
// with three texts that say where each row was typed and which anticipation it counts for. No
// default ORDER BY is handed over with ordem, unlike in the listings above.
ui::DataSource* Tdmarquivos::CsTodosDemonstDebito(const QString& tipo, const QString&, const QString& ano,
                                                  const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsTodosDemonstDebito:")), [&tipo, &ano](QStringList& l) {
        struct Ramo {
            const char* origem;
            const QString& linhas;
            const QString& documento;
            // Link column of the lines; the two below name the number and date columns of the
            // document, which differ from table to table (NUMERO_AI_NF and DATA_LAVRATURA against
            // NUMERO and DATA).
            const char* ligacao;
            const char* numero;
            const char* data;
            const char* texto1;
            const char* texto2;
            // Decides three things: whether the type asked for keeps the branch, the label in
            // ORIGEM_TEXTO3 and, for the registers, which list of revenue codes selects the lines.
            bool parcial;
            bool registro;
        };
        // The register tables appear twice because their lines carry no type: one branch takes the
        // codes of the partial anticipation, the other those of the total one. A line whose code
        // is in neither list is not returned, and one in both lists would be returned twice. The
        // anticipation menu has a table for each type, so each is read once.
        const Ramo ramos[] = {
            {"1.1", AUD061_AI_NF_DEMONS, AUD060_AI_NF, "CODIGO_AI_NF", "NUMERO_AI_NF", "DATA_LAVRATURA", "MENU CADASTROS",
             "AUTOS E NOTIFICAÇÕES", true, true},
            {"1.2", AUD061_AI_NF_DEMONS, AUD060_AI_NF, "CODIGO_AI_NF", "NUMERO_AI_NF", "DATA_LAVRATURA", "MENU CADASTROS",
             "AUTOS E NOTIFICAÇÕES", false, true},
            {"2", AUD065_DN_EXP_DEMONS, AUD064_DN_EXP, "CODIGO_DN_EXP", "NUMERO_DN_EXP", "DATA", "MENU CADASTROS",
             "DEMONST. DE DEBITOS", true, true},
            {"2", AUD065_DN_EXP_DEMONS, AUD064_DN_EXP, "CODIGO_DN_EXP", "NUMERO_DN_EXP", "DATA", "MENU CADASTROS",
             "DEMONST. DE DEBITOS", false, true},
            {"3.1", AUD121_AI_NF_ANTPARC, AUD120_AI_NF, "CODIGO_AI_NF", "NUMERO", "DATA", "MENU ANTECIPAÇÕES",
             "AUTOS E NOTIF", true, false},
            {"3.2", AUD122_AI_NF_ANTTOT, AUD120_AI_NF, "CODIGO_AI_NF", "NUMERO", "DATA", "MENU ANTECIPAÇÕES",
             "AUTOS E NOTIF", false, false},
            {"4.1", AUD126_DE_ANTPARC, AUD125_DE, "CODIGO_DE", "NUMERO", "DATA", "MENU ANTECIPAÇÕES",
             "DENUNCIAS EXPONT.", true, false},
            {"4.2", AUD127_DE_ANTTOT, AUD125_DE, "CODIGO_DE", "NUMERO", "DATA", "MENU ANTECIPAÇÕES",
             "DENUNCIAS EXPONT.", false, false},
        };
        // The type the page passes keeps the rows of that anticipation.
        const QString t = tipo.trimmed();
        // With "1" or "2" four of the eight branches remain; any other text, an empty one
        // included, keeps all eight.
        const bool soParcial = t == QLatin1String("1"), soTotal = t == QLatin1String("2");
        Selecao(l, {QStringLiteral("ORIGEM"), QStringLiteral("CODIGO"), QStringLiteral("COD_AI_NF_DE"),
                    QStringLiteral("PER_APU_ANO"), QStringLiteral("PER_APU_MES"), QStringLiteral("VLR_DEBITO"),
                    QStringLiteral("COD_RECEITA"), QStringLiteral("ORIGEM_TEXTO1"), QStringLiteral("ORIGEM_TEXTO2"),
                    QStringLiteral("ORIGEM_TEXTO3"), QStringLiteral("NUMERO"), QStringLiteral("DESCRICAO"),
                    QStringLiteral("DATA"), QStringLiteral("CONTROLE")});
        l << QStringLiteral("FROM (");
        // A flag and not an index, since the first branch of the table may be skipped: for "2" the
        // first one written is 1.2, and testing the position would open the union with a stray
        // UNION ALL.
        bool primeiro = true;
        for (const Ramo& r : ramos) {
            if ((soParcial && !r.parcial) || (soTotal && r.parcial)) continue;
            if (!primeiro) Uniao(l);
            primeiro = false;
            // COD_AI_NF_DE holds the code of an assessment or of a denunciation, depending on the
            // branch. The same number can occur in both, so it identifies a document only together
            // with the origin.
            QStringList c{Texto(r.origem, "ORIGEM"), QStringLiteral("A.CODIGO"),
                          QStringLiteral("A.") + QLatin1String(r.ligacao) + QStringLiteral(" COD_AI_NF_DE")};
            // Both arms add four columns in the same order: year, month, amount and revenue code,
            // the last as text in both.
            if (r.registro)
                c << QStringLiteral("A.PER_APU_ANO") << QStringLiteral("A.PER_APU_MES") << QStringLiteral("A.VLR_DEBITO")
                  << QStringLiteral("A.COD_RECEITA");
            else
                c << QStringLiteral("A.ANO PER_APU_ANO") << QStringLiteral("A.MES PER_APU_MES")
                  << QStringLiteral("A.VALOR VLR_DEBITO") << QStringLiteral("CAST( 0 AS VARCHAR(5) ) COD_RECEITA");
            c << Texto(r.texto1, "ORIGEM_TEXTO1") << Texto(r.texto2, "ORIGEM_TEXTO2")
              << Texto(r.parcial ? "ANTEC. PARCIAL" : "ANTEC. TOTAL", "ORIGEM_TEXTO3")
              << QStringLiteral("B.") + QLatin1String(r.numero) + QStringLiteral(" NUMERO") << QStringLiteral("B.DESCRICAO")
              << QStringLiteral("B.") + QLatin1String(r.data) + QStringLiteral(" DATA") << QStringLiteral("A.CONTROLE");
            Selecao(l, c);
            l << QStringLiteral("FROM ") + r.linhas + QStringLiteral(" A");
            l << QStringLiteral("LEFT OUTER JOIN ") + r.documento + QStringLiteral(" B ON ( B.CODIGO = A.") +
                     QLatin1String(r.ligacao) + QStringLiteral(" )");
            // Only the registers need this filter: the list follows parcial, so it must agree with
            // the label written in ORIGEM_TEXTO3. COD_RECEITA is text, hence the condition that
            // compares it as a number.
            if (r.registro)
                l << consulta::CondicaoInTextoNumerico(
                         QStringLiteral("A.COD_RECEITA"),
                         consulta::CodigosReceitas(r.parcial ? ReceitasAntecParcial : ReceitasAntecTotal, r.parcial))
                         .prepend(QStringLiteral("WHERE "));
        }
        l << QStringLiteral(")");
        // Here the year is compared as a number: "2015" gives WHERE PER_APU_ANO = 2015, without
        // the quotes used in the listing of the principal.
        if (!ano.isEmpty()) l << QStringLiteral("WHERE PER_APU_ANO = ") + InteiroSql(ano);
    }, ordem);
}
