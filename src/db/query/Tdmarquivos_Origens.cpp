// Entry notes from the point of view of their origin and of the ICMS
// anticipation: the notes of a route's origin, the notes with the hours from
// their emitter's UF to the home state, the rows of the entry-note and
// anticipation procedures, and the monthly purchase and sales totals.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/ResumoAntecComum.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

using consulta::ErroDe;
// Turns a text value into the literal placed in the SQL. The callers here add no quotes of their
// own, so whatever this returns must stand complete after an equals sign or as a procedure
// argument.
QString Literal(const QString& valor) { return Rotinasgerais::TrataStringFirebird(valor); }

// Shared by the purchase and sales totals, whose tables carry the same five columns. Establishment
// and year come from the global servico, not from arguments, so the result follows whatever the
// current service has selected when the query is built.
void TotaisMensais(QStringList& l, const QString& tabela) {
    l << QStringLiteral("SELECT CODESTAB, ANO, MES, VLR_COM_SUBST, VLR_SEM_SUBST");
    l << QStringLiteral("FROM ") + tabela;
    l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(servico.Estab.CODIGO) +
             QStringLiteral(" AND ANO = ") + InteiroSql(servico.Exerc.StringAno());
    l << QStringLiteral("ORDER BY CODESTAB, ANO, MES");
}

}  // namespace

// Only the origin takes part: the two unnamed parameters are accepted and ignored, so notes are
// matched by their emitter's address whatever destination the caller passes.
ui::DataSource* Tdmarquivos::Aud_CsNotasDoPercurso(const QString& origUf, const QString& origMunic, const QString&,
                                                   const QString&, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_CsNotasDoPercurso")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO AS CODIGONOTA"), QStringLiteral("A.CODDISTA"), QStringLiteral("A.CODIGOESTAB"),
                    QStringLiteral("A.DATAEMISSAO"), QStringLiteral("B.END_UF"), QStringLiteral("B.END_MUNICIPIO"),
                    QStringLiteral("A.REMETENTE"), QStringLiteral("B.NOME"), QStringLiteral("B.CNPJ"),
                    QStringLiteral("B.INSCRICAO"), QStringLiteral("A.MODELO"), QStringLiteral("A.SERIE"),
                    QStringLiteral("A.NUMERO"), QStringLiteral("A.TOTPRODUTOS"), QStringLiteral("A.VLRTOTNOTA")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        // Both conditions test the joined emitter, so a note whose REMETENTE finds no row in B has
        // NULL there and drops out in spite of the outer join. The UF is needed beside the
        // municipality because different states can have towns of the same name.
        l << QStringLiteral("WHERE B.END_MUNICIPIO = ") + Literal(origMunic) + QStringLiteral(" AND B.END_UF = ") +
                 Literal(origUf);
    }, ordem, QStringLiteral("ORDER BY A.DATAEMISSAO"));
}

// Builds a derived table X with the notes, their emitter and the travel hours, then filters and
// orders outside it. The filters are optional and independent of each other; with none of them the
// notes of the whole table come back.
ui::DataSource* Tdmarquivos::Aud_EntDeOutrasUfs(const QString& estab, const QString& ano, bool somenteOutrasUfs,
                                                const QString& ordem) {
    Operacao op = OperacaoM(ErroDe("Aud_EntDeOutrasUfs"));
    op.salva = {QStringLiteral("Aud_EntDeOutrasUfs.txt"), consulta::Pasta::TextosSql, false};
    return Consulta(op, [&](QStringList& l) {
        const QString sede = Literal(SiglaEstadoSedeAud());
        // Conditions are collected first so that the loop at the end can choose between WHERE and
        // AND. They use bare column names because they apply to X, where the aliases A, B and G no
        // longer exist.
        QStringList condicoes;
        if (!ano.isEmpty()) condicoes << QStringLiteral("EXTRACT(YEAR FROM DATAENT_CONFIRM) = ") + InteiroSql(ano);
        if (!estab.isEmpty()) condicoes << QStringLiteral("CODIGOESTAB = ") + InteiroSql(servico.Estab.CODIGO);
        // A comparison with NULL is not true, so this also leaves out notes whose emitter is not
        // registered or has no UF.
        if (somenteOutrasUfs) condicoes << QStringLiteral("END_UF <> ") + sede;
        // MES and ANO are taken from the issue date, while the year filter looks at the confirmed
        // entry date. A note issued in December 2022 and confirmed in January 2023 is therefore
        // listed for 2023 with MES 12 and ANO 2022.
        Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("CODIGOESTAB"), QStringLiteral("END_UF"),
                    QStringLiteral("DATAEMISSAO"), QStringLiteral("EXTRACT(MONTH FROM DATAEMISSAO) AS MES"),
                    QStringLiteral("EXTRACT(YEAR FROM DATAEMISSAO) AS ANO"), QStringLiteral("DATAENT_CONFIRM"),
                    QStringLiteral("COD_ITINERARIO"), QStringLiteral("QTE_HORAS"), QStringLiteral("REMETENTE"),
                    QStringLiteral("NOME"), QStringLiteral("END_MUNICIPIO"), QStringLiteral("CNPJ"),
                    QStringLiteral("INSCRICAO"), QStringLiteral("MODELO"), QStringLiteral("SERIE"),
                    QStringLiteral("NUMERO"), QStringLiteral("CFOP"), QStringLiteral("DATAENTRADA"),
                    QStringLiteral("VLRTOTNOTA"), QStringLiteral("CHAVE_NFE")});
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGOESTAB"), QStringLiteral("B.END_UF"),
                    QStringLiteral("A.DATAEMISSAO"), QStringLiteral("A.DATAENT_CONFIRM"), QStringLiteral("G.COD_ITINERARIO"),
                    QStringLiteral("G.QTE_HORAS"), QStringLiteral("A.REMETENTE"), QStringLiteral("B.NOME"),
                    QStringLiteral("B.END_MUNICIPIO"), QStringLiteral("B.CNPJ"), QStringLiteral("B.INSCRICAO"),
                    QStringLiteral("A.MODELO"), QStringLiteral("A.SERIE"), QStringLiteral("A.NUMERO"),
                    QStringLiteral("A.CFOP"), QStringLiteral("A.DATAENTRADA"), QStringLiteral("A.VLRTOTNOTA"),
                    QStringLiteral("A.CHAVE_NFE")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA_011DISTA_UF + QStringLiteral(" G ON G.SIGLA_ORIGEM = B.END_UF");
        // Destination and itinerary are tested in the ON clause, not in a WHERE: a note from a UF
        // without a matching distance row stays in the list with QTE_HORAS NULL. In a WHERE they
        // would remove it.
        l << QStringLiteral("AND G.SIGLA_DESTINO = ") + sede + QStringLiteral(" AND G.COD_ITINERARIO = 1");
        l << QStringLiteral(") X");
        // The first condition opens the WHERE and the later ones continue it. With ano empty and
        // the other two given, the establishment test gets WHERE and the UF test gets AND; with an
        // empty list no line is added.
        for (int i = 0; i < condicoes.size(); ++i)
            l << (i ? QStringLiteral("AND ") : QStringLiteral("WHERE ")) + condicoes[i];
    }, ordem, QStringLiteral("ORDER BY DATAEMISSAO"));
}

ui::DataSource* Tdmarquivos::AudNotasFiscaisEntradas(const QString& ordem, TInfFiltro filtro) {
    return Consulta(OperacaoR(ErroDe("AudNotasFiscaisEntradas")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM AUD_NOTAS_ENTRADAS(") + InteiroSql(servico.Estab.CODIGO) +
                 QStringLiteral(", ") + InteiroSql(servico.Exerc.StringAno()) + QLatin1Char(')');
        // The grid's filter narrows the list through its own column checks.
        if (filtro.TemFiltro()) {
            // The probe runs on the same database and transaction as the list. It is prepared only
            // to learn which columns the procedure returns, and fetches no rows.
            fb::Query sonda(*db_, tr_);
            // The probe must take the SQL before the WHERE is appended: with the filter already in
            // the text, an unknown column would fail in Prepare before VerificaColunas could look
            // at it.
            sonda.SQL() = l;
            sonda.Prepare();
            filtro.VerificaColunas(sonda.FieldNames());
            l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
        }
    }, ordem, QStringLiteral("ORDER BY V_DATAENT_CONFIRM"));
}

// Unlike the entry-note list, establishment and year come from the arguments, not from servico.
// There is no DISTINCT, so a supplier appears once for each row the procedure returns, and the
// rows are sorted by a date that is not among the selected columns.
ui::DataSource* Tdmarquivos::Aud_RemMercStOutrasUfs(const QString& codEstab, const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("Aud_RemMercStOutrasUfs")), [&](QStringList& l) {
        Selecao(l, {QStringLiteral("V_FORNEC_CNPJ"), QStringLiteral("V_END_UF"), QStringLiteral("V_FORNEC_NOME"),
                    QStringLiteral("V_FORNEC_INSCRICAO")});
        l << QStringLiteral("FROM CAL_ANTEC_TOTAL(") + InteiroSql(codEstab) + QStringLiteral(", ") + InteiroSql(ano) +
                 QLatin1Char(')');
    }, ordem, QStringLiteral("ORDER BY V_DATAENT_CONFIRM"));
}

// The lambda captures nothing because TotaisMensais reads the service from the global servico.
ui::DataSource* Tdmarquivos::Aud_CsTotaisMensaisCompras() {
    return Consulta(OperacaoR(ErroDe("Aud_CsTotaisMensaisCompras")),
                    [](QStringList& l) { TotaisMensais(l, AUD_151_COMPRAS_MES); });
}

ui::DataSource* Tdmarquivos::Aud_CsTotaisMensaisVendas() {
    return Consulta(OperacaoR(ErroDe("Aud_CsTotaisMensaisVendas")),
                    [](QStringList& l) { TotaisMensais(l, AUD_150_VENDAS_MES); });
}

// Opens the summary first and then looks up the DAEs it leaves out, so the auditor gets the result
// together with the warning. The arguments are written in the procedure's parameter order;
// receitas goes as one text holding the whole list, and compensa as 1 or 0.
ui::DataSource* Tdmarquivos::AudTesteNovoResAntParcial(const QString& receitas, const QString& inscricao,
                                                       const QString& codEstab, const QString& ano, bool compensa,
                                                       const QString& formaCalc, const QString& ordem) {
    ui::DataSource* ds = Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::AudTesteNovoResAntParcial\n ")), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM RES_ANTEC_PARCIAL(") + Literal(receitas) + QStringLiteral(", ") +
                 InteiroSql(inscricao) + QStringLiteral(", ") + InteiroSql(codEstab) + QStringLiteral(", ") +
                 InteiroSql(ano) + QStringLiteral(", ") + (compensa ? QStringLiteral("1") : QStringLiteral("0")) +
                 QStringLiteral(", ") + InteiroSql(formaCalc) + QLatin1Char(')');
    }, ordem, QStringLiteral("ORDER BY ANO, MES"));
    // The procedure leaves out the DAEs whose competence has no month: the
    // auditor is told which.
    QStringList fora;
    try {
        fora = DaesSemMesNaCompetencia(receitas, inscricao, ano);
    } catch (...) {
        // The caller never receives ds when the lookup fails, so the query has to be closed here
        // before the error goes on.
        FechaQueryGenerico(ds);
        throw;
    }
    if (!fora.isEmpty())
        Rotinasgerais::Aviso(QStringLiteral("DAEs deixados de fora do resumo: a competência não tem mês de 1 a 12\n") +
                             fora.join(QLatin1Char('\n')));
    return ds;
}

// Returns one line of text per DAE, or an empty list when every competence has a usable month. The
// establishment and the calculation form of the summary play no part in this selection.
QStringList Tdmarquivos::DaesSemMesNaCompetencia(const QString& receitas, const QString& inscricao, const QString& ano) {
    // The builder fills p while Leitura runs, after p.Vinculo() has already been passed, so p has
    // to be declared out here and outlive the call.
    consulta::Parametros p;
    QStringList fora;
    Leitura(OperacaoM(QStringLiteral("ERRO Tdmarquivos::DaesSemMesNaCompetencia\n ")), [&](QStringList& l) {
        const QString mes = consulta::MesCompetenciaSql(QStringLiteral("D.COMPETENCIA"));
        l << QStringLiteral("SELECT D.CODIGO, D.COMPETENCIA FROM ") + AUD000_DAE + QStringLiteral(" D");
        l << QStringLiteral("WHERE ") + consulta::AnoCompetenciaSql(QStringLiteral("D.COMPETENCIA")) + QStringLiteral(" = ") +
                 p.Inteiro(QStringLiteral("ANO"), ano);
        l << QStringLiteral("AND D.INSCRICAO = ") + p.Inteiro(QStringLiteral("INSCRICAO"), inscricao);
        // Wrapping both sides in commas makes the match whole: with the list '114, 220', code 114
        // is found in ',114,220,' but code 11 is not. Blanks are removed after the CAST, so they
        // still count towards its 100 characters.
        l << QStringLiteral("AND POSITION( ',' || D.CODRECEITA || ',' IN ',' || REPLACE( CAST( ") +
                 p.Texto(QStringLiteral("RECEITAS"), receitas) + QStringLiteral(" AS VARCHAR(100) ), ' ', '' ) || ',' ) > 0");
        // The IS NULL test is needed on its own, because NULL NOT BETWEEN 1 AND 12 gives NULL and
        // the row would be lost. Months 0 and 13 are caught by the second half.
        l << QStringLiteral("AND ( ") + mes + QStringLiteral(" IS NULL OR ") + mes + QStringLiteral(" NOT BETWEEN 1 AND 12 )");
        l << QStringLiteral("ORDER BY D.CODIGO");
    }, p.Vinculo(), [&fora](fb::Query& q) {
        for (; !q.Eof(); q.Next())
            fora << QStringLiteral("DAE ") + q.FieldByName(QStringLiteral("CODIGO")).AsString() + QStringLiteral(": competência '") +
                        q.FieldByName(QStringLiteral("COMPETENCIA")).AsString() + QLatin1Char('\'');
    });
    return fora;
}
