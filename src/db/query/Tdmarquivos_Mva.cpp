// The company MVA tree of the audit database (validity period, group,
// subgroup, item, sub-item): one level by its code, the walks from a
// sub-item up to its validity period, the lists level by level and
// flattened, the orphan checks and the MVA codes the entry items carry.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <functional>

using consulta::ErroConsulta;
using consulta::ErroDe;
using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::OperacaoU;
using namespace Geralbrevanton;

namespace {

const char* const kSubItemNaoAchado = "SubItem mva não encontrado";
const char* const kItemNaoAchado = "Item mva não encontrado";

// The row of tabela whose CODIGO is codigo, read in op's frame; no row
// raises "ERRO ROTINA Tdmarquivos::<operacao>: " + naoAchou, otherwise
// carrega takes the row.
void LeLinhaDoCodigo(Tdmarquivos& dm, const Operacao& op, const char* operacao, const QString& tabela,
                     const QString& codigo, const char* naoAchou, const std::function<void(fb::Query&)>& carrega) {
    const auto monta = [&](QStringList& l) {
        consulta::SelecaoOnde(l, QStringLiteral("*"), tabela, QStringLiteral("CODIGO"), codigo);
    };
    dm.Leitura(op, monta, [&](fb::Query& q) {
        if (q.Eof())
            throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::") + QLatin1String(operacao) +
                               QStringLiteral(": ") + QString::fromUtf8(naoAchou));
        carrega(q);
    });
}

// An empty code reads nothing, yet like every read it needs a free pair.
bool CodigoVazio(Tdmarquivos& dm, const QString& codigo) {
    if (!codigo.isEmpty()) return false;
    dm.pool().PegaQueryLivre();
    return true;
}

// One level of the tree as its record.
template <class R>
R LeNivel(Tdmarquivos& dm, const char* operacao, const QString& tabela, const QString& codigo, const char* naoAchou) {
    R r;
    if (CodigoVazio(dm, codigo)) return r;
    LeLinhaDoCodigo(dm, OperacaoM(ErroDe(operacao)), operacao, tabela, codigo, naoAchou,
                    [&r](fb::Query& q) { r.CarregaDados(q); });
    return r;
}

}  // namespace

// =============================================== one level by its code

TInfMvaSubItem Tdmarquivos::Aud_ObtemDadosSubItemMva(const QString& codigo) {
    return LeNivel<TInfMvaSubItem>(*this, "Aud_ObtemDadosSubItemMva", AUD_103MVA_SUBITENS, codigo, kSubItemNaoAchado);
}

TInfMvaItem_2 Tdmarquivos::Aud_ObtemDadosItemMva(const QString& codigo) {
    return LeNivel<TInfMvaItem_2>(*this, "Aud_ObtemDadosItemMva", AUD_103MVA_ITENS, codigo, kItemNaoAchado);
}

TInfMvaSubGr Tdmarquivos::Aud_ObtemDadosSubGrMva(const QString& codigo) {
    return LeNivel<TInfMvaSubGr>(*this, "Aud_ObtemDadosSubGrMva", AUD_102MVA_SUBGR, codigo, kItemNaoAchado);
}

TInfMvaGrupo Tdmarquivos::Aud_ObtemDadosGrupoMva(const QString& codigo) {
    return LeNivel<TInfMvaGrupo>(*this, "Aud_ObtemDadosGrupoMva", AUD_101MVA_GR, codigo, kItemNaoAchado);
}

TInfMvaVigencia Tdmarquivos::Aud_ObtemDadosVigenciaMva(const QString& codigo) {
    return LeNivel<TInfMvaVigencia>(*this, "Aud_ObtemDadosVigenciaMva", AUD_100MVA_VIGENCIA, codigo, kItemNaoAchado);
}

// ================================================== walks up the tree

TInfMva Tdmarquivos::Aud_PegaDadosMva_2(const QString& codigo) {
    TInfMva r;
    if (CodigoVazio(*this, codigo)) return r;
    const char* nome = "Aud_PegaDadosMva_2";
    const Operacao op = OperacaoM(ErroDe(nome));
    LeLinhaDoCodigo(*this, op, nome, AUD_103MVA_SUBITENS, codigo, kSubItemNaoAchado,
                    [&r](fb::Query& q) { r.SubItem.CarregaDados(q); });
    LeLinhaDoCodigo(*this, op, nome, AUD_103MVA_ITENS, QString::number(r.SubItem.CODITEM), kItemNaoAchado,
                    [&r](fb::Query& q) { r.Item2.CarregaDados(q); });
    LeLinhaDoCodigo(*this, op, nome, AUD_102MVA_SUBGR, r.Item2.CODSUBGRUPO, "SubGrupo mva não encontrado",
                    [&r](fb::Query& q) { r.SubGrupo.CarregaDados(q); });
    LeLinhaDoCodigo(*this, op, nome, AUD_101MVA_GR, r.SubGrupo.CODGRUPO, "Grupo mva não encontrado",
                    [&r](fb::Query& q) { r.Grupo.CarregaDados(q); });
    LeLinhaDoCodigo(*this, op, nome, AUD_100MVA_VIGENCIA, r.Grupo.CODVIGENCIA, "Vigência mva não encontrado",
                    [&r](fb::Query& q) { r.Vigencia.CarregaDados(q); });
    r.ok = true;
    return r;
}

TInfMva Tdmarquivos::Aud_PegaDadosMvaSubItem(const QString& codigo) {
    TInfMva r;
    if (CodigoVazio(*this, codigo)) return r;
    // No handler of its own: every failure passes on as it was raised.
    LeLinhaDoCodigo(*this, OperacaoU(), "Aud_PegaDadosMvaSubItem", AUD_103MVA_SUBITENS, codigo, kSubItemNaoAchado,
                    [&](fb::Query& q) {
                        r.CodMva = q.FieldByName(QStringLiteral("CODIGO")).AsString();
                        r.DescMva = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
                        r.SubItem.CarregaDados(q);
                        // The upper levels while this read keeps its own pair.
                        r.Item2 = Aud_ObtemDadosItemMva(QString::number(r.SubItem.CODITEM));
                        r.SubGrupo = Aud_ObtemDadosSubGrMva(r.Item2.CODSUBGRUPO);
                        r.Grupo = Aud_ObtemDadosGrupoMva(r.SubGrupo.CODGRUPO);
                        r.Vigencia = Aud_ObtemDadosVigenciaMva(r.Grupo.CODVIGENCIA);
                    });
    r.ok = true;
    return r;
}

TInfMva Tdmarquivos::Aud_PegaDadosMva(const QString& codigo) {
    TInfMva r;
    if (CodigoVazio(*this, codigo)) return r;
    const char* nome = "Aud_PegaDadosMva";
    const Operacao op = OperacaoM(ErroDe(nome));
    QString codItem;
    // The sub-item gives the MVA code, its description and margin, and
    // stands as the item of the older view, under its own item.
    LeLinhaDoCodigo(*this, op, nome, AUD_103MVA_SUBITENS, codigo, kSubItemNaoAchado, [&](fb::Query& q) {
        r.SubItem.CarregaDados(q);
        r.CodMva = q.FieldByName(QStringLiteral("CODIGO")).AsString();
        r.DescMva = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        codItem = q.FieldByName(QStringLiteral("CODITEM")).AsString();
        r.Item.CODIGO = r.CodMva;
        r.Item.CodPai = codItem;
        r.Item.DESCRICAO = r.DescMva;
        r.Item.ITEM_ANEXO1 = q.FieldByName(QStringLiteral("ITEM_ANEXO1")).AsString();
        r.Item.ok = true;
    });
    LeLinhaDoCodigo(*this, op, nome, AUD_103MVA_ITENS, codItem, kItemNaoAchado,
                    [&r](fb::Query& q) { r.SubSubGrupo.CarregaDados(q); });
    LeLinhaDoCodigo(*this, op, nome, AUD_102MVA_SUBGR, r.SubSubGrupo.CODSUBGRUPO, "SubGrupo mva não encontrado",
                    [&r](fb::Query& q) { r.SubGrupo.CarregaDados(q); });
    LeLinhaDoCodigo(*this, op, nome, AUD_101MVA_GR, r.SubGrupo.CODGRUPO, "Grupo mva não encontrado",
                    [&r](fb::Query& q) { r.Grupo.CarregaDados(q); });
    r.ok = true;
    return r;
}

// ================================================== the register's lists

namespace {

using consulta::OperacaoR;
using consulta::Selecao;

// Every column of tabela where coluna equals the code.
void NivelDoPai(QStringList& l, const QString& tabela, const char* coluna, const QString& codigo) {
    consulta::SelecaoOnde(l, QStringLiteral("*"), tabela, QLatin1String(coluna), codigo);
}

const QString kPorCodigo = QStringLiteral("ORDER BY CODIGO");

// The child rows whose link names no parent row, with the parent's columns.
void Orfaos(QStringList& l, const QString& filho, const char* ligacao, const QString& pai) {
    l << QStringLiteral("SELECT A.*, B.*");
    l << QStringLiteral("FROM ") + filho + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + pai + QStringLiteral(" B ON B.CODIGO = A.") + QLatin1String(ligacao);
    l << QStringLiteral("WHERE B.CODIGO IS NULL");
}

const QString kOrfaosPorCodigo = QStringLiteral("ORDER BY A.CODIGO");

// The output names of the flattened tree that a filter or an order may use,
// with the columns behind them.
const struct {
    const char* nome;
    const char* coluna;
} kNomesDaArvore[] = {
    {"COD_EM_SUBITEM", "A.CODIGO"},     {"COD_EM_ITEM", "B.CODIGO"},          {"COD_EM_SUBGR", "C.CODIGO"},
    {"COD_EM_GR", "D.CODIGO"},          {"DESCRICAO_GRUPO", "D.DESCRICAO"},   {"DESCRICAO_SUBGRUPO", "C.DESCRICAO"},
    {"DESCRICAO_ITEM", "B.DESCRICAO"},  {"DESCRICAO_SUBITEM", "A.DESCRICAO"},
};

}  // namespace

ui::DataSource* Tdmarquivos::CsVigenciaMva(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("CsVigenciaMva")),
                    [](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + AUD_100MVA_VIGENCIA; }, ordem,
                    QStringLiteral("ORDER BY NORDEM, CODIGO"));
}

ui::DataSource* Tdmarquivos::CsGruposMva(const QString& codVigencia, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("CsGruposMva")),
                    [&](QStringList& l) { NivelDoPai(l, AUD_101MVA_GR, "CODVIGENCIA", codVigencia); }, ordem,
                    kPorCodigo);
}

ui::DataSource* Tdmarquivos::CsSubgruposMva(const QString& codGrupo, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("CsSubgruposMva")),
                    [&](QStringList& l) { NivelDoPai(l, AUD_102MVA_SUBGR, "CODGRUPO", codGrupo); }, ordem, kPorCodigo);
}

ui::DataSource* Tdmarquivos::CsItensMva(const QString& codSubgrupo, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("CsItensMva")),
                    [&](QStringList& l) { NivelDoPai(l, AUD_103MVA_ITENS, "CODSUBGRUPO", codSubgrupo); }, ordem,
                    kPorCodigo);
}

ui::DataSource* Tdmarquivos::CsSubitensMva(const QString& codItem, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("CsSubitensMva")),
                    [&](QStringList& l) { NivelDoPai(l, AUD_103MVA_SUBITENS, "CODITEM", codItem); }, ordem,
                    kPorCodigo);
}

ui::DataSource* Tdmarquivos::VerCmvSubitensSemItens(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("VerCmvSubitensSemItens")),
                    [](QStringList& l) { Orfaos(l, AUD_103MVA_SUBITENS, "CODITEM", AUD_103MVA_ITENS); }, ordem,
                    kOrfaosPorCodigo);
}

ui::DataSource* Tdmarquivos::VerCmvItensSemSubgrupos(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("VerCmvItensSemSubgrupos")),
                    [](QStringList& l) { Orfaos(l, AUD_103MVA_ITENS, "CODSUBGRUPO", AUD_102MVA_SUBGR); }, ordem,
                    kOrfaosPorCodigo);
}

ui::DataSource* Tdmarquivos::VerCmvSubgruposSemGrupos(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("VerCmvSubgruposSemGrupos")),
                    [](QStringList& l) { Orfaos(l, AUD_102MVA_SUBGR, "CODGRUPO", AUD_101MVA_GR); }, ordem,
                    kOrfaosPorCodigo);
}

ui::DataSource* Tdmarquivos::CsMva(const QString& ordem, TInfFiltro filtro) {
    // The copy's conditions on an output name test its column instead, every
    // one of them (TrocaNomeCampo changes one at a time).
    const TInfFiltro dado = filtro;
    QString ordemDada = ordem;
    for (const auto& n : kNomesDaArvore) {
        const QString nome = QLatin1String(n.nome);
        const QString coluna = QLatin1String(n.coluna);
        for (const TInfItemFiltro& item : dado.Itens)
            if (item.Campo == nome) filtro.TrocaNomeCampo(coluna, nome);
        if (ordem == nome) ordemDada = coluna;
    }
    return Consulta(OperacaoR(ErroDe("CsMva")), [&filtro](QStringList& l) {
        Selecao(l, {QStringLiteral("EXTRACT(YEAR FROM E.DATA_INICIO) AS ANO_VIGENCIA"),
                    QStringLiteral("D.DESCRICAO AS DESCRICAO_GRUPO"), QStringLiteral("C.DESCRICAO AS DESCRICAO_SUBGRUPO"),
                    QStringLiteral("B.DESCRICAO AS DESCRICAO_ITEM"), QStringLiteral("A.DESCRICAO AS DESCRICAO_SUBITEM"),
                    QStringLiteral("A.MVA"), QStringLiteral("B.NCM_ANEXO1"), QStringLiteral("A.CODIGO AS COD_EM_SUBITEM"),
                    QStringLiteral("A.CODITEM"), QStringLiteral("E.DATA_INICIO"), QStringLiteral("B.CODIGO AS COD_EM_ITEM"),
                    QStringLiteral("B.CODSUBGRUPO"), QStringLiteral("C.CODIGO AS COD_EM_SUBGR"),
                    QStringLiteral("C.CODGRUPO"), QStringLiteral("D.CODIGO AS COD_EM_GR")});
        l << QStringLiteral("FROM ") + AUD_103MVA_SUBITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" B ON B.CODIGO = A.CODITEM");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" D ON D.CODIGO = C.CODGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_100MVA_VIGENCIA + QStringLiteral(" E ON E.CODIGO = D.CODVIGENCIA");
        if (filtro.TemFiltro()) l << QStringLiteral("WHERE ") + filtro.TextoFiltro();
    }, ordemDada, QStringLiteral("ORDER BY D.CODIGO, C.CODIGO, B.CODIGO, A.CODIGO"));
}

bool Tdmarquivos::Aud_TabMvaGrVazia() {
    int n = 0;
    Leitura(OperacaoR(ErroDe("Aud_TabMvaGrVazia")),
            [](QStringList& l) { l << QStringLiteral("SELECT COUNT(*) FROM ") + AUD_101MVA_GR; },
            [&n](fb::Query& q) { n = q.Fields(0).AsInteger(); });
    return n == 0;
}

ui::DataSource* Tdmarquivos::Aud_MvaAplicadasAntecTotal(const QString& ano, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_MvaAplicadasAntecTotal")), [&ano](QStringList& l) {
        const QString anoSql = ano.isEmpty() ? QString() : InteiroSql(ano);
        Selecao(l, {QStringLiteral("A.COD_MVA"), QStringLiteral("A.ANO"), QStringLiteral("F.DESCRICAO AS VIGENCIA"),
                    QStringLiteral("F.DATA_INICIO AS INI_VIGENCIA"), QStringLiteral("F.DATA_FIM AS FIM_VIGENCIA"),
                    QStringLiteral("E.DESCRICAO AS GRUPO"), QStringLiteral("D.DESCRICAO AS SUB_GRUPO"),
                    QStringLiteral("C.DESCRICAO AS ITEM"), QStringLiteral("B.DESCRICAO AS SUB_ITEM"),
                    QStringLiteral("B.MVA")});
        l << QStringLiteral("FROM (");
        l << QStringLiteral("SELECT COD_MVA, MAX(EXTRACT(YEAR FROM DATAENT_CONFIRM)) AS ANO");
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS;
        l << QStringLiteral("WHERE COD_MVA > 0");
        if (!anoSql.isEmpty()) l << QStringLiteral("AND EXTRACT(YEAR FROM DATAENT_CONFIRM) = ") + anoSql;
        l << QStringLiteral("GROUP BY COD_MVA, EXTRACT(YEAR FROM DATAENT_CONFIRM)");
        l << QStringLiteral(") A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" B ON B.CODIGO = A.COD_MVA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_ITENS + QStringLiteral(" C ON C.CODIGO = B.CODITEM");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + QStringLiteral(" D ON D.CODIGO = C.CODSUBGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_101MVA_GR + QStringLiteral(" E ON E.CODIGO = D.CODGRUPO");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_100MVA_VIGENCIA + QStringLiteral(" F ON F.CODIGO = E.CODVIGENCIA");
    }, ordem);
}

ui::DataSource* Tdmarquivos::AudItensAntTribTotRegTrib(const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudItensAntTribTotRegTrib: ")),
                    [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGONOTA"), QStringLiteral("A.COD_MVA"),
                    QStringLiteral("B.COD_MVA"), QStringLiteral("A.ALIQCRED_PRESUM"), QStringLiteral("A.VLRCRED_PRESUM"),
                    QStringLiteral("C.DATAENT_CONFIRM"), QStringLiteral("A.CREDICMS_BC"), QStringLiteral("C.CODIGOESTAB"),
                    QStringLiteral("B.DATA_INI_VIG"), QStringLiteral("B.DATA_FIM_VIG"),
                    QStringLiteral("D.REGIME_TRIBUTARIO"), QStringLiteral("C.REMETENTE"),
                    QStringLiteral("D.CODIGO AS COD_EMIT_DEST"), QStringLiteral("D.CNPJ"), QStringLiteral("D.NOME"),
                    QStringLiteral("D.END_UF"), QStringLiteral("E.ALIQUOTA_INTER")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" B ON B.CODIGO = A.COD_PROD_TRIB");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" C ON C.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" D ON D.CODIGO = C.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA_009CAD_UF + QStringLiteral(" E ON E.SIGLA = D.END_UF");
        l << QStringLiteral("WHERE A.COD_MVA > 0 OR B.COD_MVA > 0");
    }, ordem, QStringLiteral("ORDER BY A.CODIGONOTA"));
}
