// Entry items grouped by NCM and the chosen columns (year, CFOP, CST, MVA
// code or percentage, PASSOU), and the items behind one group.
//
// The rule every pair keeps: a grouping and the detail that lists its
// groups select the same items. Both read the year of the confirmed entry
// date and the same scope (AudAgrupaNcmEnt2 and AudDetalheNcmEnt: the
// establishment's items from other states; AudAgrupaNcmEnt and
// AudDetalheNcmEnt2: every item of the database), and a detail tells a group
// without a value (the text NULL) from a key it was not given (empty).

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <vector>

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }
QString Literal(const QString& texto) { return Rotinasgerais::TrataStringFirebird(texto); }

Operacao ComTexto(const char* prefixo, const char* arquivo) {
    Operacao op = OperacaoM(S(prefixo));
    if (arquivo) op.salva = {QString::fromLatin1(arquivo), consulta::Pasta::TextosSql, true};
    return op;
}

const QString kAnoConfirmado = QStringLiteral("EXTRACT( YEAR FROM B.DATAENT_CONFIRM )");

// The items' joins: note B, sender C.
void NotaERemetente(QStringList& l) {
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
}

// The establishment's items whose sender is outside the home state.
QString OutrasUfsDoEstab(const QString& estab) {
    return QStringLiteral("WHERE UPPER( C.END_UF ) <> ") + Literal(SiglaEstadoSedeAud()) +
           QStringLiteral(" AND B.CODIGOESTAB = ") + InteiroSql(estab);
}

// A grouping: the select list and the GROUP BY list side by side, both from
// the NCM; each switched column in the order year, CFOP, CST, MVA.
struct Agrupamento {
    QStringList selecao, grupo;
    void Coluna(const QString& expressao, const QString& nome = QString()) {
        selecao << (nome.isEmpty() ? expressao : expressao + QLatin1Char(' ') + nome);
        grupo << expressao;
    }
    QString OrdemPadrao() const { return QStringLiteral("ORDER BY ") + grupo.join(QStringLiteral(", ")); }
};

// The NCM and the columns the choice switches on, under the alias given (a
// year expression, when the grouping has one, named ANO); mva is the column
// of the MVA switch.
Agrupamento Escolhidas(const TParAgruNcmMva& e, const QString& alias, const QString& ano, const char* mva) {
    Agrupamento g;
    g.Coluna(alias + QStringLiteral("NCM"));
    if (e.IncluiAno && !ano.isEmpty()) g.Coluna(ano, ano == QLatin1String("ANO") ? QString() : QStringLiteral("ANO"));
    if (e.IncluiCfop) g.Coluna(alias + QStringLiteral("CFOP"));
    if (e.IncluiCst) g.Coluna(alias + QStringLiteral("CST"));
    if (e.IncluiMva) g.Coluna(alias + QLatin1String(mva));
    return g;
}

// The condition of one key of a detail: none when not given, IS NULL for
// the text NULL.
void Chave(QStringList& condicoes, const QString& coluna, const QString& valor, bool numero) {
    if (valor.isEmpty()) return;
    if (valor.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        condicoes << coluna + QStringLiteral(" IS NULL");
    else
        condicoes << coluna + QStringLiteral(" = ") + (numero ? InteiroSql(valor) : Literal(valor));
}

const char* const kValores[] = {"QUANTIDADE", "VALORUNITPROD", "VALORUNITPAUTA", "VALORPRODUTO", "VFRETE",
                                "VSEG", "VDESC_ITEM", "VACRES_ITEM", "VOUTRO"};

// The derived table of the detailed items: the item with its note, sender
// and product, primeiras first, the year from anoDe.
void ItensDetalhados(QStringList& l, const QStringList& primeiras, const QString& anoDe, const QString& condicao) {
    QStringList c = primeiras;
    c << QStringLiteral("A.NCM") << anoDe + QStringLiteral(" ANO");
    c << consulta::Colunas("A", {"CFOP", "CST", "COD_MVA", "MVA"}) << QStringLiteral("C.END_UF")
      << QStringLiteral("A.CODPRODSERV") << QStringLiteral("D.DESCRICAO") << QStringLiteral("D.UNIDADE");
    for (const char* v : kValores) c << QStringLiteral("A.") + QLatin1String(v);
    c << consulta::Colunas("B", {"DATAEMISSAO", "DATAENT_CONFIRM"}) << QStringLiteral("A.NAO_ANTECIPAR")
      << consulta::Colunas("B", {"MODELO", "SERIE", "NUMERO", "REMETENTE"})
      << consulta::Colunas("A", {"CODIGO", "CODIGONOTA"});
    l << QStringLiteral("FROM (");
    Selecao(l, c);
    NotaERemetente(l);
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" D ON D.CODIGO = A.CODPRODSERV");
    if (!condicao.isEmpty()) l << condicao;
    l << QStringLiteral(") X");
}

QStringList Nomes(std::initializer_list<const char*> nomes) {
    QStringList r;
    for (const char* n : nomes) r << QLatin1String(n);
    return r;
}

}  // namespace

// ================================================================ groupings

ui::DataSource* Tdmarquivos::AudAgrupaNcmEnt(TParAgruNcmMva escolha) {
    // The year switch has no column here.
    const Agrupamento g = Escolhidas(escolha, QString(), QString(), "COD_MVA");
    return Consulta(ComTexto("erro rotina Tdmarquivos::AudAgrupaNcmEnt:\n", "AudAgrupaNcmEnt.txt"), [&g](QStringList& l) {
        Selecao(l, QStringList(g.selecao) << QStringLiteral("COUNT(*)"));
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS;
        l << QStringLiteral("GROUP BY ") + g.grupo.join(QStringLiteral(", "));
    }, escolha.Ordem, g.OrdemPadrao());
}

ui::DataSource* Tdmarquivos::AudAgrupaNcmEnt2(TParAgruNcmMva escolha) {
    Agrupamento g = Escolhidas(escolha, QStringLiteral("A."), kAnoConfirmado, "COD_MVA");
    g.Coluna(QStringLiteral("A.PASSOU"));
    return Consulta(ComTexto("erro rotina Tdmarquivos::AudAgrupaNcmEnt2:\n", "AudAgrupaNcmEnt2.txt"), [&](QStringList& l) {
        Selecao(l, QStringList(g.selecao) << QStringLiteral("COUNT(*) QUANT"));
        NotaERemetente(l);
        l << OutrasUfsDoEstab(escolha.CodEstab);
        l << QStringLiteral("GROUP BY ") + g.grupo.join(QStringLiteral(", "));
    }, escolha.Ordem, g.OrdemPadrao());
}

namespace {

// The newer grouping by the base date of the anticipation.
Agrupamento AgrupamentoNovo() {
    Agrupamento g;
    g.Coluna(QStringLiteral("A.NCM"));
    g.Coluna(QStringLiteral("EXTRACT( YEAR FROM A.DATABASE_ANTEC )"), QStringLiteral("ANO"));
    for (const char* c : {"A.CFOP", "A.CST", "A.COD_MVA", "A.PASSOU"}) g.Coluna(QLatin1String(c));
    return g;
}

void AgrupaNovo(QStringList& l, const Agrupamento& g, const QString& estab, bool comDescricao, bool soSemData) {
    QStringList s = g.selecao;
    s << QStringLiteral("COUNT(*) QUANT");
    if (comDescricao) s << QStringLiteral("MAX( D.DESCRICAO ) DESCRICAO_PASSOU");
    Selecao(l, s);
    NotaERemetente(l);
    if (comDescricao)
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT106_PASSOU_MVA + QStringLiteral(" D ON D.CODIGO = A.PASSOU");
    l << OutrasUfsDoEstab(estab);
    if (soSemData) l << QStringLiteral("AND EXTRACT( YEAR FROM A.DATABASE_ANTEC ) IS NULL");
    l << QStringLiteral("GROUP BY ") + g.grupo.join(QStringLiteral(", "));
}

}  // namespace

ui::DataSource* Tdmarquivos::NovoAudAgrupaNcmEnt(TParAgruNcmMva escolha) {
    const Agrupamento g = AgrupamentoNovo();
    return Consulta(ComTexto("erro rotina Tdmarquivos::NovoAudAgrupaNcmEnt:\n", "NovoAudAgrupaNcmEnt.txt"),
                    [&](QStringList& l) { AgrupaNovo(l, g, escolha.CodEstab, true, false); }, escolha.Ordem,
                    g.OrdemPadrao());
}

bool Tdmarquivos::NovoAudAgrupaNcmEntAnoVazi0(TParAgruNcmMva escolha) {
    const Agrupamento g = AgrupamentoNovo();
    return Existe(ComTexto("erro rotina Tdmarquivos::NovoAudAgrupaNcmEntAnoVazi0:\n", "NovoAudAgrupaNcmEntAnoVazi0.txt"),
                  [&](QStringList& l) { AgrupaNovo(l, g, escolha.CodEstab, false, true); });
}

ui::DataSource* Tdmarquivos::AudAgrNcmEntMvaItem(TParAgruNcmMva escolha) {
    Agrupamento g = Escolhidas(escolha, QString(), QStringLiteral("ANO"), "MVA");
    g.Coluna(QStringLiteral("PASSOU"));
    return Consulta(ComTexto("erro rotina Tdmarquivos::AudAgrNcmEntMvaItem:\n", nullptr), [&](QStringList& l) {
        Selecao(l, QStringList(g.selecao) << QStringLiteral("COUNT(*)"));
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("A.NCM"), kAnoConfirmado + QStringLiteral(" ANO"), QStringLiteral("A.CFOP"),
                    QStringLiteral("A.CST"), QStringLiteral("A.MVA"), QStringLiteral("A.PASSOU")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("WHERE B.CODIGOESTAB = ") + InteiroSql(escolha.CodEstab);
        l << QStringLiteral(") X");
        l << QStringLiteral("GROUP BY ") + g.grupo.join(QStringLiteral(", "));
    }, escolha.Ordem, g.OrdemPadrao());
}

// ================================================================== details

namespace {

// A key of a detail: its column, the value given and whether it is a number.
struct ChaveDetalhe {
    const char* nome;
    QString valor;
    bool numero;
};

// "ORDER BY NCM" and the keys given.
QString OrdemDasChaves(const std::vector<ChaveDetalhe>& chaves) {
    QStringList o{QStringLiteral("NCM")};
    for (const ChaveDetalhe& k : chaves)
        if (!k.valor.isEmpty()) o << QLatin1String(k.nome);
    return QStringLiteral("ORDER BY ") + o.join(QStringLiteral(", "));
}

// The key columns given, in the select list, and the WHERE line.
QString CondicaoDasChaves(QStringList& colunas, const QString& ncm, const std::vector<ChaveDetalhe>& chaves) {
    QStringList condicoes{ncm.isEmpty() ? QStringLiteral("NCM IS NULL") : QStringLiteral("NCM = ") + Literal(ncm)};
    for (const ChaveDetalhe& k : chaves) {
        if (k.valor.isEmpty()) continue;
        Chave(condicoes, QLatin1String(k.nome), k.valor, k.numero);
        colunas << QLatin1String(k.nome);
    }
    return QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

}  // namespace

ui::DataSource* Tdmarquivos::AudDetalheNcmEnt(const QString& estab, const QString& ncm, const QString& ordem,
                                              const QString& cst, const QString& cfop, const QString& ano) {
    const std::vector<ChaveDetalhe> chaves{{"ANO", ano, true}, {"CFOP", cfop, false}, {"CST", cst, false}};
    return Consulta(ComTexto("erro rotina Tdmarquivos::AudDetalheNcmEnt: \n", "AudDetalheNcmEnt.txt"), [&](QStringList& l) {
        QStringList c = Nomes({"CODIGO", "NCM"});
        const QString onde = CondicaoDasChaves(c, ncm, chaves);
        c << Nomes({"COD_MVA", "MVA", "END_UF", "CODPRODSERV", "DESCRICAO", "UNIDADE"});
        for (const char* v : kValores) c << QLatin1String(v);
        c << Nomes({"DATAEMISSAO", "DATAENT_CONFIRM", "NAO_ANTECIPAR", "MODELO", "SERIE", "NUMERO", "REMETENTE",
                    "CODIGONOTA"});
        Selecao(l, c);
        ItensDetalhados(l, {}, kAnoConfirmado, OutrasUfsDoEstab(estab));
        l << onde;
    }, ordem, OrdemDasChaves(chaves));
}

ui::DataSource* Tdmarquivos::AudDetalheNcmEnt2(const QString&, const QString& ncm, const QString& ordem,
                                               const QString& cst, const QString& cfop, const QString&) {
    const std::vector<ChaveDetalhe> chaves{{"CFOP", cfop, false}, {"CST", cst, false}};
    return Consulta(ComTexto("erro rotina Tdmarquivos::AudDetalheNcmEnt2: \n", "AudDetalheNcmEnt2.txt"), [&](QStringList& l) {
        QStringList c{QStringLiteral("NCM")};
        const QString onde = CondicaoDasChaves(c, ncm, chaves);
        c << Nomes({"END_UF", "MVA", "COD_MVA", "DATAEMISSAO", "DATAENT_CONFIRM", "CODPRODSERV", "DESCRICAO", "UNIDADE",
                    "NAO_ANTECIPAR", "MODELO", "SERIE", "NUMERO", "REMETENTE", "CODIGO", "CODIGONOTA"});
        Selecao(l, c);
        ItensDetalhados(l, {}, QStringLiteral("EXTRACT( YEAR FROM B.DATAEMISSAO )"), QString());
        l << onde;
    }, ordem, OrdemDasChaves(chaves));
}

ui::DataSource* Tdmarquivos::AudItensAgrDetFiltroIn(const QString&, const QString& lista, const QString& ordem) {
    return Consulta(ComTexto("erro rotina Tdmarquivos::AudItensAgrDetFiltroIn: \n", "AudItensAgrDetFiltroIn.txt"),
                    [&](QStringList& l) {
        const QStringList codigos = consulta::Exigido(lista, "lista de ítens").split(QLatin1Char(','));
        QStringList c = Nomes({"NCM", "ANO", "CFOP", "CST", "COD_MVA", "MVA", "END_UF", "PICMS", "CODPRODSERV",
                               "DESCRICAO", "UNIDADE"});
        for (const char* v : kValores) c << QLatin1String(v);
        c << Nomes({"DATAEMISSAO", "DATAENT_CONFIRM", "NAO_ANTECIPAR", "MODELO", "SERIE", "NUMERO", "REMETENTE",
                    "CODIGO", "CODIGONOTA"});
        Selecao(l, c);
        ItensDetalhados(l, {QStringLiteral("A.PICMS")}, kAnoConfirmado, QString());
        l << QStringLiteral("WHERE ") + consulta::CondicaoIn(QStringLiteral("CODIGO"), codigos);
    }, ordem, QStringLiteral("ORDER BY NCM, ANO, CFOP, CST"));
}
