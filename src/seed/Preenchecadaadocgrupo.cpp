#include "seed/Preenchecadaadocgrupo.h"

#include "app/Geralbrevanton.h"
#include "app/Rotinasgerais.h"
#include "fb/Error.h"

#include <exception>
#include <vector>

namespace Preenchecadaadocgrupo {

namespace {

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

// The description as the inside of an SQL literal.
QString Literal(const QString& texto) {
    QString t = texto;
    return t.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString Mensagem(const std::exception& e) {
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

[[noreturn]] void Relanca(const char* rotina, const std::exception& e) {
    throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QLatin1String(rotina) + QStringLiteral("\n ") +
                              Mensagem(e));
}

}  // namespace

void PreencheCadAaDocGrupo(Destino& destino) {
    try {
        for (const Grupo& g : Arvore()) {
            const QString codigo = QString::number(destino.ProximoCodigo(Geralbrevanton::AA_INTIMA_DOC01_GRUPO));
            destino.EnviaComandoDb(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_DOC01_GRUPO +
                                   QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") + codigo + QStringLiteral(", '") +
                                   QString::fromUtf8(g.descricao) + QStringLiteral("' )"));
            for (const SubGrupo& s : g.subgrupos) {
                const QString codSub = PreencheCadAaDocSubGrupo(destino, codigo, QString::fromUtf8(s.descricao));
                for (const char* item : s.itens) PreencheCadAaDocItem(destino, codSub, QString::fromUtf8(item));
            }
        }
    } catch (const std::exception& e) {
        Relanca("PreencheCadAaDocGrupo", e);
    }
}

QString PreencheCadAaDocSubGrupo(Destino& destino, const QString& codGrupo, const QString& descricao) {
    try {
        const QString codigo = QString::number(destino.ProximoCodigo(Geralbrevanton::AA_INTIMA_DOC02_SUBGR));
        destino.EnviaComandoDb(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_DOC02_SUBGR +
                               QStringLiteral(" ( CODIGO, CODIGO_GRUPO, DESCRICAO ) VALUES ( ") + codigo +
                               QStringLiteral(", ") + codGrupo + QStringLiteral(", '") + Literal(descricao) +
                               QStringLiteral("' )"));
        return codigo;
    } catch (const std::exception& e) {
        Relanca("PreencheCadAaDocSubGrupo", e);
    }
}

void PreencheCadAaDocItem(Destino& destino, const QString& codSubGrupo, const QString& descricao) {
    try {
        const QString codigo = QString::number(destino.ProximoCodigo(Geralbrevanton::AA_INTIMA_DOC03_ITEM));
        destino.EnviaComandoDb(QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_INTIMA_DOC03_ITEM +
                               QStringLiteral(" ( CODIGO, CODIGO_SUBGRUPO, DESCRICAO ) VALUES ( ") + codigo +
                               QStringLiteral(", ") + codSubGrupo + QStringLiteral(", '") + Literal(descricao) +
                               QStringLiteral("' )"));
    } catch (const std::exception& e) {
        Relanca("PreencheCadAaDocItem", e);
    }
}

}  // namespace Preenchecadaadocgrupo
