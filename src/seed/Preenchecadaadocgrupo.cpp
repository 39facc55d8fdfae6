/*
 * Writes a fixed three-level catalogue into the database through a Destino, which supplies keys
 * and runs the statements. PreencheCadAaDocGrupo walks the tree depth first, and the code drawn
 * for a parent row is passed down as text to become the foreign code of its children. A parent is
 * therefore sent before anything that refers to it. Nothing here checks for existing rows, so a
 * second run sends the whole catalogue again under newly drawn keys.
 */
#include "seed/Preenchecadaadocgrupo.h"

#include <vector>

#include "records/Geralbrevanton.h"
#include "seed/RotinasSemente.h"

namespace Preenchecadaadocgrupo {

namespace {

// The texts are plain pointers to string literals in UTF-8, so they have to go through
// QString::fromUtf8 before use. An empty itens is valid: "DOCUMENTOS DIVERSOS" gets its subgroup
// row and no items.
struct SubGrupo {
    const char* descricao;
    std::vector<const char*> itens;
};

struct Grupo {
    const char* descricao;
    std::vector<SubGrupo> subgrupos;
};

// The texts are UTF-8 here; they reach the database in its code page, the
// acute accent of "XML´s" included.
const std::vector<Grupo>& Arvore() {
    // Built once, on the first call, and shared afterwards. The order of the entries is the order
    // in which keys are drawn, so moving an entry changes the codes of those after it. The totals
    // in the header (4, 11 and 41) are written separately and have to follow a change here; the
    // subgroups, for instance, add up as 3 + 3 + 3 + 2.
    static const std::vector<Grupo> arvore = {
        {"LIVROS",
         {{"LIVROS FISCAIS",
           {"Registro de Entradas de Mercadorias", "Registro de Saídas de Mercadorias",
            "Registro de Prestação de Serviços", "Registro de Apuração do ICMS", "Registro de Inventário",
            "Registro de Utilização de Documentos Fiscais e Termos de Ocorrencias",
            "Registro de Controle da Produção e Estoque"}},
          {"LIVROS CONTÁBEIS", {"Livro Diário", "Livro Razão", "Livro Caixa", "Livro Caixa ou Diário e Razão"}},
          {"LIVROS DIVERSOS", {"Livro Registro de Empregados"}}}},
        {"DOCUMENTOS",
         {{"DOCUMENTOS FISCAIS",
           {"Notas fiscais de ENTRADAS", "Notas fiscais de SAÍDAS", "Notas Fiscais de Serviços",
            "Conhecimentos de Transportes nas aquisições", "Conhecimentos de Transportes nas prestações",
            "Cupons de Leitura Z"}},
          {"DOCUMENTOS CONTÁBEIS", {"Duplicatas Pagas", "Extratos bancários"}},
          {"DOCUMENTOS DIVERSOS", {}}}},
        {"ARQUIVOS MAGNÉTICOS",
         {{"ARQUIVOS SPED",
           {"Arquivos XML´s das NF-e de Entradas", "Arquivos XML´s das NF-e de Saídas",
            "Arquivos XML´s das CT-e de Entradas", "Arquivos XML´s das NFS-e de serviços"}},
          {"DECLARAÇÕES",
           {"Arquivo TXT do Sintegra", "Arquivo EFD - SPED fiscal icms/ipi", "Arquivo ECF - SPED contábil",
            "Arquivo SPED contribuições"}},
          {"ARQUIVOS MAGNÉTICOS DIVERSOS", {"Arquivo TDM extraídos das Impressoras Fiscais"}}}},
        {"ANEXOS AO AUTO DE INFRAÇÃO OU NOT.FISCAL",
         {{"RELATÓRIOS ANEXOS AO AI/NF",
           {"Rel. de Notas Fiscais Oriundas de Outras UF´s", "Antecipação PARCIAL - Demonstrativo dos Cálculos",
            "Antecipação PARCIAL - DAE´s abatidos", "Antecipação PARCIAL - Autos, Notificações e Denúncias abatidos",
            "Antecipação PARCIAL - Resumos mensais", "Antecipação TOTAL - Demonstrativo dos Cálculos",
            "Antecipação TOTAL - DAE´s abatidos", "Antecipação TOTAL - Autos, Notificações e Denúncias abatidos",
            "Antecipação TOTAL - Resumo das MVA´s aplicadas nos cálculos", "Antecipação TOTAL - Resumos Mensais",
            "Antecipação TOTAL - Itens com substituição no remetente"}},
          {"MÍDIA CONTENDO ANEXOS AO AI/NF", {"Mídia contendo todos os anexos citados no Termo de Entrega"}}}},
    };
    return arvore;
}

}  // namespace

void PreencheCadAaDocGrupo(Destino& destino) {
    // The prefixes nest: a failure in an item leaves with the item routine's prefix inside this
    // one. The walk stops there, and no statement is issued here to take back rows already sent.
    RotinasSemente::Protege("PreencheCadAaDocGrupo", [&] {
        for (const Grupo& g : Arvore()) {
            // The key is kept in a variable because it is needed twice, for this row and as
            // CODIGO_GRUPO of the subgroups below.
            const QString codigo = QString::number(destino.ProximoCodigo(Geralbrevanton::AA_INTIMA_DOC01_GRUPO));
            destino.EnviaComandoDb(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_DOC01_GRUPO +
                                   QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") + codigo + QStringLiteral(", '") +
                                   QString::fromUtf8(g.descricao) + QStringLiteral("' )"));
            for (const SubGrupo& s : g.subgrupos) {
                const QString codSub = PreencheCadAaDocSubGrupo(destino, codigo, QString::fromUtf8(s.descricao));
                // Items hang on the subgroup's code alone; the group is reached only through the
                // subgroup row.
                for (const char* item : s.itens) PreencheCadAaDocItem(destino, codSub, QString::fromUtf8(item));
            }
        }
    });
}

QString PreencheCadAaDocSubGrupo(Destino& destino, const QString& codGrupo, const QString& descricao) {
    // Declared outside the lambda so that the drawn code survives it and can be returned; on a
    // failure the exception leaves first and no code reaches the caller.
    QString codigo;
    RotinasSemente::Protege("PreencheCadAaDocSubGrupo", [&] {
        codigo = QString::number(destino.ProximoCodigo(Geralbrevanton::AA_INTIMA_DOC02_SUBGR));
        // The numeric codes go into the statement bare, while the description passes through
        // DentroDeAspas because it stands inside a quoted SQL text.
        destino.EnviaComandoDb(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_DOC02_SUBGR +
                               QStringLiteral(" ( CODIGO, CODIGO_GRUPO, DESCRICAO ) VALUES ( ") + codigo +
                               QStringLiteral(", ") + codGrupo + QStringLiteral(", '") +
                               RotinasSemente::DentroDeAspas(descricao) + QStringLiteral("' )"));
    });
    return codigo;
}

void PreencheCadAaDocItem(Destino& destino, const QString& codSubGrupo, const QString& descricao) {
    RotinasSemente::Protege("PreencheCadAaDocItem", [&] {
        // Nothing refers to an item row within this catalogue, so its key stays local, unlike the
        // subgroup's.
        const QString codigo = QString::number(destino.ProximoCodigo(Geralbrevanton::AA_INTIMA_DOC03_ITEM));
        destino.EnviaComandoDb(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_DOC03_ITEM +
                               QStringLiteral(" ( CODIGO, CODIGO_SUBGRUPO, DESCRICAO ) VALUES ( ") + codigo +
                               QStringLiteral(", ") + codSubGrupo + QStringLiteral(", '") +
                               RotinasSemente::DentroDeAspas(descricao) + QStringLiteral("' )"));
    });
}

}  // namespace Preenchecadaadocgrupo
