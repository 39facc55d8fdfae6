// The registers of the deductions from the ICMS anticipation: revenue codes,
// reductions, GNRE, other abatements, anticipation assessments and
// denunciations with their monthly lines, DAE and GNRE lines of the
// anticipation screens and retentions at source; the guards that keep a row
// others depend on, and the small lookups of those registers.
//
// Every value a window passes enters the SQL as a validated whole number or
// through the revenue-code lists' own check; nothing else but constants and
// column names reaches the text.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Catalog.h"
#include "records/TInfServico.h"

using consulta::ErroDe;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Decodes the narrow literal as UTF-8 on every call. It is used here just for the error prefixes;
// the SQL pieces are QStringLiteral.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// "WHERE CODESTAB = <current establishment>" for the alias given.
QString DoEstabelecimento(const QString& alias) {
    // The alias must bring its own dot: "A." gives WHERE A.CODESTAB = and the code. This line
    // opens the WHERE clause, so a caller adds further conditions with AND. The establishment is
    // read from servico at the moment the text is built.
    return QStringLiteral("WHERE ") + alias + QStringLiteral("CODESTAB = ") + InteiroSql(servico.Estab.CODIGO);
}

const QStringList& ColunasOutrosAbat() {
    // Built on the first call and kept for the life of the process, so the reference returned
    // stays valid. CadApOutrosAbat and CadATOutrosAbat both select these columns: a name added
    // here must exist in both of their tables.
    static const QStringList c = consulta::Colunas("A", {"CODIGO", "CODESTAB", "DATA", "DESCRICAO", "VALOR", "CONTROLE"});
    return c;
}

// Monthly lines of one document, by the column that links them to it.
void LinhasMensais(QStringList& l, const QString& tabela, const char* ligacao, const QString& codigo) {
    // The link column is both selected and filtered on. Its name enters the SQL as it stands, so
    // pass only a constant; codigo is the part that InteiroSql checks. With CODIGO_DE and document
    // 7 the filter reads WHERE A.CODIGO_DE = 7.
    Selecao(l, consulta::Colunas("A", {"CODIGO", ligacao, "ANO", "MES", "VALOR", "CONTROLE"}));
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << QStringLiteral("WHERE A.") + QLatin1String(ligacao) + QStringLiteral(" = ") + InteiroSql(codigo);
}

}  // namespace

// ================================================================ listings

ui::DataSource* Tdmarquivos::AudCadReceitasQz(int selector, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina Tdmarquivos::AudCadReceitasQz: ")), [selector](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD090_CADRECEITAS_QZ;
        // Selector 1 keeps the codes of the partial anticipation and 2 those of the total one. Any
        // other value adds no WHERE, and the whole register is listed.
        if (selector == 1 || selector == 2) {
            // The emptiness test runs before the IN text is built, because an IN without members
            // is not valid SQL. Separators and blanks alone count as empty too: " , " splits into
            // two blanks, which join and trim to nothing, so the list shows no row.
            const QString& lista = selector == 1 ? ReceitasAntecParcial : ReceitasAntecTotal;
            // An empty list of the settings names no code: no row.
            if (lista.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QString()).trimmed().isEmpty())
                l << QStringLiteral("WHERE 1 = 0");
            else
                l << QStringLiteral("WHERE CODIGO IN ( ") +
                         consulta::CodigosReceitas(lista, selector == 1).join(QStringLiteral(", ")) + QStringLiteral(" )");
        }
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::CadReducAntParc(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadReducAntParc:")), [](QStringList& l) {
        // Colunas is given the alias A for these names, so the FROM below must keep that alias,
        // and so must the default ORDER BY A.CODIGO.
        Selecao(l, consulta::Colunas("A", {"CODIGO", "CODESTAB", "DESCRICAO", "PER_APU_ANO", "PER_APU_MES",
                                           "PERCENT_REDU", "CONTROLE"}));
        l << QStringLiteral("FROM ") + AUD067_REDU_ANTPARC + QStringLiteral(" A");
        l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( A.CODESTAB = ") + InteiroSql(servico.Estab.CODIGO) + QStringLiteral(" )")
          << QStringLiteral(" ) ");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::CadGnres(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadGnres:")), [](QStringList& l) {
        // Both joined registers have a DESCRICAO. Each gets an output name of its own,
        // RECEITA_ESTADUAL and AGENTE_ARRECADADOR, so that a reader can tell them apart by field
        // name.
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODESTAB"), QStringLiteral("A.DATA"),
                    QStringLiteral("A.COMPETENCIA"), QStringLiteral("A.CODRECEITA"),
                    QStringLiteral("C.DESCRICAO RECEITA_ESTADUAL"), QStringLiteral("A.CNPJ_FONTEPG"),
                    QStringLiteral("A.COD_AGENTE_ARREC"), QStringLiteral("A.REFERENCIA"), QStringLiteral("A.VALOR_PRINC"),
                    QStringLiteral("A.JUROS"), QStringLiteral("A.ACRESC"), QStringLiteral("A.MULTA"),
                    QStringLiteral("A.TOTAL"), QStringLiteral("A.OBS"), QStringLiteral("A.CNPJ"),
                    QStringLiteral("A.COD_EM_GNRE"), QStringLiteral("A.TIPO_GNRE"),
                    QStringLiteral("B.DESCRICAO AGENTE_ARRECADADOR"), QStringLiteral("A.CONTROLE")});
        l << QStringLiteral("FROM ") + AUD005_GNRE + QStringLiteral(" A");
        // Outer joins keep a GNRE whose agent or revenue code is absent from its register; the
        // description is then NULL. With inner joins that GNRE would vanish from the list. The
        // joins count on CODIGO being unique in both registers, since a repeated code would list
        // the same GNRE twice.
        l << QStringLiteral("LEFT OUTER JOIN ") + AA021_AGENTE_ARREC_QZ + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.COD_AGENTE_ARREC )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD090_CADRECEITAS_QZ + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = A.CODRECEITA )");
        // The establishment in hand's, the GNREs its summaries count.
        l << QStringLiteral("WHERE A.CODESTAB = ") + InteiroSql(servico.Estab.CODIGO);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::CadApOutrosAbat(const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadApOutrosAbat:")), [&ano](QStringList& l) {
        Selecao(l, ColunasOutrosAbat());
        l << QStringLiteral("FROM ") + AUD110_AP_OUTROSABAT + QStringLiteral(" A");
        l << DoEstabelecimento(QStringLiteral("A."));
        // An empty year lists every year. With 2023, only rows whose DATA falls in 2023 remain; a
        // row without DATA drops out, because EXTRACT gives NULL and the comparison is not true.
        if (!ano.isEmpty()) l << QStringLiteral("AND EXTRACT( YEAR FROM A.DATA ) = ") + InteiroSql(ano);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Same columns, establishment filter and year rule as CadApOutrosAbat, read from
// AUD114_AT_OUTROSABAT. A change to the rule in one of them has to be repeated in the other.
ui::DataSource* Tdmarquivos::CadATOutrosAbat(const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadATOutrosAbat:")), [&ano](QStringList& l) {
        Selecao(l, ColunasOutrosAbat());
        l << QStringLiteral("FROM ") + AUD114_AT_OUTROSABAT + QStringLiteral(" A");
        l << DoEstabelecimento(QStringLiteral("A."));
        if (!ano.isEmpty()) l << QStringLiteral("AND EXTRACT( YEAR FROM A.DATA ) = ") + InteiroSql(ano);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Lists the documents with no establishment filter. ORDER BY 1 is positional and the select is *,
// so the order follows whichever column the table declares first.
ui::DataSource* Tdmarquivos::AudCadAiNfAntec(const QString& ordem) {
    return Consulta(OperacaoM(S("ERRO ROTINA Tdmarquivos::AudCadAiNfAntec: ")),
                    [](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + AUD120_AI_NF; }, ordem,
                    QStringLiteral("ORDER BY 1"));
}

// The counterpart of AudCadAiNfAntec for the denunciations, with the same positional order. The
// codes listed here are what the CODIGO_DE of the monthly lines refers to.
ui::DataSource* Tdmarquivos::AudCadDeAntec(const QString& ordem) {
    return Consulta(OperacaoM(S("ERRO ROTINA Tdmarquivos::AudCadDeAntec: ")),
                    [](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + AUD125_DE; }, ordem,
                    QStringLiteral("ORDER BY 1"));
}

// Monthly lines of one AUD120_AI_NF document for the partial anticipation. codigo is captured by
// reference, so the text has to be built before this call returns.
ui::DataSource* Tdmarquivos::AntParcAiNfDemD(const QString& codigo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::AntParcAiNfDemD:")),
                    [&codigo](QStringList& l) { LinhasMensais(l, AUD121_AI_NF_ANTPARC, "CODIGO_AI_NF", codigo); },
                    ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// The total anticipation keeps its lines in a table of its own, linked by the same CODIGO_AI_NF.
// One document can have lines in both tables, so its whole debit takes this list and
// AntParcAiNfDemD together.
ui::DataSource* Tdmarquivos::AntTotalAiNfDemD(const QString& codigo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::AntTotalAiNfDemD:")),
                    [&codigo](QStringList& l) { LinhasMensais(l, AUD122_AI_NF_ANTTOT, "CODIGO_AI_NF", codigo); },
                    ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Denunciations link through CODIGO_DE instead of CODIGO_AI_NF. This is one of the two tables
// DenunExpontTemDemDeb searches before a denunciation may go.
ui::DataSource* Tdmarquivos::AntParcDenExpontDemD_2(const QString& codigo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::AntParcDenExpontDemD_2:")),
                    [&codigo](QStringList& l) { LinhasMensais(l, AUD126_DE_ANTPARC, "CODIGO_DE", codigo); }, ordem,
                    QStringLiteral("ORDER BY A.CODIGO"));
}

// The other table DenunExpontTemDemDeb searches: lines of the total anticipation, for the same
// denunciation code.
ui::DataSource* Tdmarquivos::AntTotalDenExpDemDeb_2(const QString& codigo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::AntTotalDenExpDemDeb_2:")),
                    [&codigo](QStringList& l) { LinhasMensais(l, AUD127_DE_ANTTOT, "CODIGO_DE", codigo); }, ordem,
                    QStringLiteral("ORDER BY A.CODIGO"));
}

ui::DataSource* Tdmarquivos::CsDaeAntecEspecifico(const QString& tipo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsDaeAntecEspecifico:")), [&tipo](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD101_ANTDAE;
        // The type has no empty test, unlike the year of the abatement lists: it goes straight to
        // InteiroSql, so a caller must pass a number.
        l << QStringLiteral("WHERE TIPO_ANTECIP = ") + InteiroSql(tipo);
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::CsGnreAntecEspecifico(const QString& tipo, const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsGnreAntecEspecifico:")), [&tipo](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD105_ANTGNRE + QStringLiteral(" A");
        // Same rule as in CsDaeAntecEspecifico: the type is required and is the one filter of the
        // list.
        l << QStringLiteral("WHERE TIPO_ANTECIP = ") + InteiroSql(tipo);
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivos::CadAtRetNaFonte(const QString& ordem) {
    // No default ORDER BY is handed over here, so the row order is undefined unless ordem sets
    // one.
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CadAtRetNaFonte:")), [](QStringList& l) {
        Selecao(l, consulta::Colunas("A", {"CODIGO", "DESCRICAO", "ANO", "MES", "VALOR", "TIPO_RET", "CONTROLE"}));
        l << QStringLiteral("FROM ") + AUD130_CAD_AT_RET + QStringLiteral(" A");
    }, ordem);
}

// ======================================================== deletion guards

bool Tdmarquivos::RecEstQzTemDae(const QString& codigo) {
    // Only the presence of a row counts, not its content. MotivoNaoExcluirRecEstQz asks this
    // before its wider search.
    return Existe(OperacaoM(ErroDe("RecEstQzTemDae")), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM ") + AUD000_DAE << QStringLiteral("WHERE CODRECEITA = ") + InteiroSql(codigo);
    });
}

bool Tdmarquivos::GnreTemNotas(const QString& codigo) {
    return Existe(OperacaoM(ErroDe("GnreTemNotas")), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM ") + AUD006_GNRE_NOTA << QStringLiteral("WHERE CODGNRE = ") + InteiroSql(codigo);
    });
}

bool Tdmarquivos::DenunExpontTemDemDeb(const QString& codigo) {
    // One query per table, stopping at the first that has a line. Both are needed: a denunciation
    // with lines of the total anticipation alone finds nothing in AUD126_DE_ANTPARC and is caught
    // on the second pass.
    for (const QString& tabela : {AUD126_DE_ANTPARC, AUD127_DE_ANTTOT}) {
        if (Existe(OperacaoM(ErroDe("DenunExpontTemDemDeb")), [&](QStringList& l) {
                l << QStringLiteral("SELECT CODIGO FROM ") + tabela << QStringLiteral("WHERE CODIGO_DE = ") + InteiroSql(codigo);
            }))
            return true;
    }
    return false;
}

// Returns 1 when some row still names the code and 0 when none does. The DAE are asked first, so
// the second query is spared when one is found.
int Tdmarquivos::MotivoNaoExcluirRecEstQz(const QString& codigo) {
    if (RecEstQzTemDae(codigo)) return 1;
    // The GNRE and the debit statements name revenue codes too; a statement
    // keeps its code as text, read as a number only when it is one.
    const bool outros = Existe(OperacaoM(ErroDe("MotivoNaoExcluirRecEstQz")), [&codigo](QStringList& l) {
        const QString n = InteiroSql(codigo);
        // RDB$DATABASE is Firebird's one-row system table. The select therefore gives one row when
        // at least one EXISTS holds and none otherwise, which lets a single Existe cover three
        // tables.
        l << QStringLiteral("SELECT 1 FROM RDB$DATABASE");
        l << QStringLiteral("WHERE EXISTS( SELECT 1 FROM ") + AUD005_GNRE + QStringLiteral(" WHERE CODRECEITA = ") + n + QStringLiteral(" )");
        // These conditions start with OR, so they must follow the GNRE line, which opens the
        // WHERE.
        for (const QString& tabela : {AUD061_AI_NF_DEMONS, AUD065_DN_EXP_DEMONS})
            l << QStringLiteral("OR EXISTS( SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") +
                     consulta::NumeroTextoSeguro(QStringLiteral("COD_RECEITA")) + QStringLiteral(" = ") + n +
                     QStringLiteral(" )");
    });
    return outros ? 1 : 0;
}

// 1 means the GNRE still has notes and must stay; 0 means none was found.
int Tdmarquivos::MotivoNaoExcluirGnre(const QString& codigo) { return GnreTemNotas(QString(codigo)) ? 1 : 0; }

// Same codes as MotivoNaoExcluirGnre, with monthly lines of either anticipation as the reason to
// stay.
int Tdmarquivos::MotivoNaoExcluirDenunExp(const QString& codigo) { return DenunExpontTemDemDeb(QString(codigo)) ? 1 : 0; }

// ================================================================ lookups

TCadRecEstadQzEmp Tdmarquivos::ObtemDadosRecEstQz(const QString& codigo) {
    TCadRecEstadQzEmp r;
    Leitura(OperacaoM(S("erro rotina dmdbestoque::ObtemDadosRecEstQz:")), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD090_CADRECEITAS_QZ;
        l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
    }, [&r](fb::Query& q) {
        // An unknown code is no error: the record goes back as its constructor left it, so the
        // caller has to recognise that state.
        if (!q.Eof()) r.CarregaDados(q);
    });
    return r;
}

int Tdmarquivos::ProdutoTemGrupo(const QString& codigo) {
    // Zero stands for three cases the caller cannot tell apart: no such product, a product whose
    // subgroup is NULL, and a stored 0.
    int grupo = 0;
    Leitura(OperacaoM(S("erro rotina Tdmarquivos::ProdutoTemGrupo: ")), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD_11_CADPROD;
        l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
    }, [&grupo](fb::Query& q) {
        // The end test comes first because the field can be read only while there is a current
        // row.
        if (!q.Eof() && !q.FieldByName(QStringLiteral("COD_SUBGRUPO")).IsNull())
            grupo = q.FieldByName(QStringLiteral("COD_SUBGRUPO")).AsInteger();
    });
    return grupo;
}

void Tdmarquivos::ListaTabelas(QStringList& lista) {
    lista.clear();
    // Firebird's catalog keeps names in blank-padded columns; trimming lets them match plain table
    // names. What the caller's list held before is discarded.
    for (const QString& t : fb::catalog::TableNames(*db_)) lista << t.trimmed();
    lista.sort();
}

ui::DataSource* Tdmarquivos::AbreMaxCodigoTab(const QString& tabela) {
    return Consulta(OperacaoM(S("ERRO ROTINA Tdmarquivos::AbreMaxCodigoTab: ")), [this, &tabela](QStringList& l) {
        // A table name cannot pass through InteiroSql, so TabelaDoBanco handles it, with the open
        // database at hand. The caller owns the data source returned and must release it, as
        // ObtemMaxCodigoTab does.
        l << QStringLiteral("SELECT MAX(CODIGO) FROM ") + consulta::TabelaDoBanco(*db_, tabela);
    });
}

qint64 Tdmarquivos::ObtemMaxCodigoTab(const QString& tabela) {
    // Opened outside the try: if this fails there is no data source to release yet.
    ui::DataSource* ds = AbreMaxCodigoTab(tabela);
    fb::Query* q = ds->DataSet();
    try {
        q->First();
        // This is the highest code in use, not the next free one: codes 3, 8 and 5 give 8. The
        // value is copied out before the query is released.
        const qint64 n = q->Eof() ? 0 : q->Fields(0).AsInt64();
        FechaQueryGenerico(ds);
        return n;
    } catch (const std::exception& e) {
        // The SQL text is copied before the release, since q belongs to ds and must not be touched
        // afterwards. Falha must not return here, as the method has no value to give after it.
        const QStringList linhas = std::as_const(*q).SQL();
        FechaQueryGenerico(ds);
        Falha(S("ERRO ROTINA Tdmarquivos::ObtemMaxCodigoTab: ") + consulta::TextoDoErro(e), Trata::S, linhas);
    }
}
