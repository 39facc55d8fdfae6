// Listings of further reference registers of the application database: the
// CFOP register, the DARF revenue codes with their category, subgroup and
// group, the annex tree of the case file, a user's per-report signatures,
// the interstate agreements with their signatory UFs, the UFs and the lines
// of ZUF extract files that were not imported; and the test whether a UF
// already signs an agreement.
//
// Every listing is a row of the table below: its select lines, the column
// its code narrows (a required code always enters the condition, an
// optional one only when given), its default order and its failure form.

#include "db/query/Tdmarquivosapl.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

#include <array>

using consulta::ErroConsulta;
using consulta::InteiroSql;

namespace {

// How a listing reports a failure.
enum class Falha {
    Janela,   // shown with the SQL lines, then raised: prefix + message
    Excecao,  // raised at once: prefix, a line break and the message
};

// Whether the code of a listing must be given.
enum class Filtro { Nenhum, Opcional, Exigido };

struct Listagem {
    const char* nome;
    std::array<const char*, 20> linhas;  // the select, one line each, up to the first null
    Filtro filtro;
    const char* coluna;  // the column the code is compared with
    const char* ordemPadrao;
    Falha falha;
    const char* prefixo;
};

const Listagem kListagens[] = {
    {"Aud_AbreCadCfopApl", {"SELECT * FROM AA014_CAD_CFOP"}, Filtro::Nenhum, nullptr, "ORDER BY CODIGO", Falha::Janela,
     "erro rotina Tdmarquivosapl::Aud_AbreCadCfopApl:"},
    // The four CODIGO columns come out as CODIGO, CODIGO1, CODIGO2 and
    // CODIGO3, the names a result gives a repeated column.
    {"CadDarfs",
     {"SELECT", "A.CODIGO,", "A.COD_CATEG,", "A.COD_FORMAT,", "A.NOME,", "A.DESCRICAO,", "A.CONTROLE,", "B.CODIGO,",
      "B.COD_SUBGRUPOS,", "B.DESCRICAO DESCR_CATEGORIA,", "C.CODIGO,", "C.COD_GRUPOS,", "C.DESCRICAO DESCR_SUBGRUPOS,",
      "D.CODIGO,", "D.DESCRICAO DESCR_GRUPOS", "FROM AA0430_DARF_CODIGOS A",
      "LEFT OUTER JOIN AA0433_DARF_CATEGORIAS B ON B.CODIGO = A.COD_CATEG",
      "LEFT OUTER JOIN AA0432_DARF_SUBGRUPOS C ON C.CODIGO = B.COD_SUBGRUPOS",
      "LEFT OUTER JOIN AA0431_DARF_GRUPOS D ON D.CODIGO = C.COD_GRUPOS"},
     Filtro::Nenhum, nullptr, "ORDER BY A.CODIGO", Falha::Janela, "erro rotina dmarquivosapl::CadDarfs:"},
    {"CsCadAnexosGrPaf", {"SELECT * FROM AA_030ANEXOS_GR"}, Filtro::Nenhum, nullptr, "ORDER BY CODIGO", Falha::Janela,
     "erro rotina Tdmarquivosapl::CsCadAnexosGrPaf: "},
    {"CsCadAnexosSubGrPaf", {"SELECT * FROM AA_031ANEXOS_SUBGR"}, Filtro::Opcional, "COD_GR", "ORDER BY CODIGO",
     Falha::Janela, "erro rotina Tdmarquivosapl::CsCadAnexosSubGrPaf: "},
    {"CsCadAnexosItensPaf", {"SELECT * FROM AA_032ANEXOS_ITENS"}, Filtro::Opcional, "COD_SUBGR", "ORDER BY CODIGO",
     Falha::Janela, "erro rotina Tdmarquivosapl::CsCadAnexosItensPaf: "},
    {"CadUsuariosAssina", {"SELECT * FROM AA003_01USUARIOS_ASS"}, Filtro::Exigido, "CODUSUARIO", "ORDER BY CODIGO",
     Falha::Janela, "erro rotina Tdmarquivosapl::CadUsuariosAssina: "},
    {"AbreCadAcordosInter", {"SELECT * FROM AA0148MVA_ACORDOS"}, Filtro::Nenhum, nullptr, "ORDER BY CODIGO",
     Falha::Excecao, "ERRO Tdmarquivosapl::AbreCadAcordosInter"},
    {"AbreSignatAcordoInter", {"SELECT * FROM AA0149MVA_ACORDOS_SIG"}, Filtro::Exigido, "CODACORDO",
     "ORDER BY CODIGO", Falha::Excecao, "ERRO Tdmarquivosapl::AbreSignatAcordoInter"},
    {"AbreCadUfsApl", {"SELECT * FROM AA019_CAD_UFSAPL"}, Filtro::Nenhum, nullptr, "ORDER BY SIGLA", Falha::Excecao,
     "ERRO Tdmarquivosapl::AbreCadUfsApl"},
    {"CsZuf_RegsNaoImportados", {"SELECT CODIGOIMP, CODIGO, TEXTO FROM ZUF_XX999_NAOIMP"}, Filtro::Opcional,
     "CODIGOIMP", "ORDER BY CODIGOIMP, CODIGO", Falha::Janela, "erro rotina dmarquivosapl::CsZuf_RegsNaoImportados:"},
};

const Listagem& Linha(const char* nome) {
    for (const Listagem& l : kListagens)
        if (qstrcmp(l.nome, nome) == 0) return l;
    throw ErroConsulta(QStringLiteral("listagem sem linha na tabela: ") + QLatin1String(nome));
}

consulta::Operacao Forma(Falha falha, const char* prefixo) {
    const QString p = QString::fromUtf8(prefixo);
    return falha == Falha::Janela ? consulta::OperacaoM(p) : consulta::OperacaoR(p + QLatin1Char('\n'));
}

// The one routine of every listing.
ui::DataSource* Lista(Tdmarquivosapl& dm, const char* nome, const QString& codigo, const QString& ordem) {
    const Listagem& d = Linha(nome);
    return dm.Consulta(
        Forma(d.falha, d.prefixo),
        [&](QStringList& l) {
            QString condicao;
            if (d.filtro == Filtro::Exigido || (d.filtro == Filtro::Opcional && !codigo.trimmed().isEmpty()))
                condicao = QStringLiteral("WHERE ") + QLatin1String(d.coluna) + QStringLiteral(" = ") + InteiroSql(codigo);
            for (const char* linha : d.linhas) {
                if (!linha) break;
                l << QString::fromUtf8(linha);
            }
            if (!condicao.isEmpty()) l << condicao;
        },
        ordem, QString::fromUtf8(d.ordemPadrao));
}

}  // namespace

ui::DataSource* Tdmarquivosapl::Aud_AbreCadCfopApl(const QString& ordem) {
    return Lista(*this, "Aud_AbreCadCfopApl", QString(), ordem);
}
ui::DataSource* Tdmarquivosapl::CadDarfs(const QString& ordem) { return Lista(*this, "CadDarfs", QString(), ordem); }
ui::DataSource* Tdmarquivosapl::CsCadAnexosGrPaf(const QString& ordem) {
    return Lista(*this, "CsCadAnexosGrPaf", QString(), ordem);
}
ui::DataSource* Tdmarquivosapl::CsCadAnexosSubGrPaf(const QString& codGrupo, const QString& ordem) {
    return Lista(*this, "CsCadAnexosSubGrPaf", codGrupo, ordem);
}
ui::DataSource* Tdmarquivosapl::CsCadAnexosItensPaf(const QString& codSubGrupo, const QString& ordem) {
    return Lista(*this, "CsCadAnexosItensPaf", codSubGrupo, ordem);
}
ui::DataSource* Tdmarquivosapl::CadUsuariosAssina(const QString& codUsuario, const QString& ordem) {
    return Lista(*this, "CadUsuariosAssina", codUsuario, ordem);
}
ui::DataSource* Tdmarquivosapl::AbreCadAcordosInter(const QString& ordem) {
    return Lista(*this, "AbreCadAcordosInter", QString(), ordem);
}
ui::DataSource* Tdmarquivosapl::AbreSignatAcordoInter(const QString& codAcordo, const QString& ordem) {
    return Lista(*this, "AbreSignatAcordoInter", codAcordo, ordem);
}
ui::DataSource* Tdmarquivosapl::AbreCadUfsApl(const QString& ordem) {
    return Lista(*this, "AbreCadUfsApl", QString(), ordem);
}
ui::DataSource* Tdmarquivosapl::CsZuf_RegsNaoImportados(const QString& codImp, const QString& ordem) {
    return Lista(*this, "CsZuf_RegsNaoImportados", codImp, ordem);
}

bool Tdmarquivosapl::SignatJaIncluidoAcordo(const QString& codAcordo, const QString& uf) {
    // The UF as given: neither trimmed nor changed in case.
    return Existe(Forma(Falha::Excecao, "ERRO Tdmarquivosapl::SignatJaIncluidoAcordo"), [&](QStringList& l) {
        const QString acordo = InteiroSql(codAcordo);
        l << QStringLiteral("SELECT * FROM AA0149MVA_ACORDOS_SIG");
        l << QStringLiteral("WHERE CODACORDO = ") + acordo + QStringLiteral(" AND SIGNAT = ") +
                 Rotinasgerais::TrataStringFirebird(uf);
    });
}
