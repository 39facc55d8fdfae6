#include "tools/structure/shell/JanelasPranchelo.h"

#include "common/TFrAguarde.h"
#include "common/TFrDlgDiretorio.h"
#include "common/TFrMensOutros.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/structure/access/TFrDlgMsaccess.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/pdxdbase/TFrDlgNomeAlias.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/shell/TFrMensPranchelo.h"
#include "tools/structure/shell/TFrTextos.h"
#include "tools/structure/tooldb/TFrCadastros.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"

#include <QWidget>

#include <type_traits>

namespace pranchelo {

namespace {

// A window or module of class T, reached through global.
template <class T, class G>
JanelasPranchelo::Criador Entrada(const char* classe, G*& global, bool sobDemanda = false) {
    return {classe, [&global]() -> std::function<void()> {
                T* objeto = new T;
                global = objeto;
                if constexpr (std::is_base_of_v<QWidget, T>) {
                    // Only the main window ends the program when it closes.
                    if (!std::is_same_v<T, TFrInicial>) objeto->setAttribute(Qt::WA_QuitOnClose, false);
                }
                return [objeto, &global] {
                    global = nullptr;
                    delete objeto;
                };
            },
            sobDemanda ? static_cast<const void*>(&global) : nullptr};
}

// Made on first use: the windows the main window's buttons open.
template <class T, class G>
JanelasPranchelo::Criador SobDemanda(const char* classe, G*& global) {
    return Entrada<T>(classe, global, true);
}

// The program's windows while they are up.
JanelasPranchelo* atual = nullptr;

// The program's error window, which also receives the failure reports of
// the query frame.
JanelasPranchelo::Criador EntradaMensagens() {
    return {"TFrMensPranchelo", []() -> std::function<void()> {
                auto* janela = new TFrMensPranchelo;
                janela->setAttribute(Qt::WA_QuitOnClose, false);
                FrMensPranchelo = janela;
                TFrMensBrevanton2::DefineRelator(
                    [](const QString& mensagem, const QStringList& linhas, const QString& detalhe) {
                        if (!FrMensPranchelo) return;
                        if (linhas.isEmpty() && !detalhe.isEmpty())
                            FrMensPranchelo->MostraMensagemDetalhe(mensagem, detalhe);
                        else
                            FrMensPranchelo->Execute(mensagem, linhas);
                    });
                return [janela] {
                    TFrMensBrevanton2::DefineRelator({});
                    FrMensPranchelo = nullptr;
                    delete janela;
                };
            }};
}

// The connection of the database under study: the metadata query module's
// pairs, made on it, go before it.
JanelasPranchelo::Criador EntradaConexao() {
    return {"Tdmdb", []() -> std::function<void()> {
                auto* modulo = new Tdmdb;
                dmdb = modulo;
                return [modulo] {
                    if (dmarquivos) dmarquivos->Desliga();
                    dmdb = nullptr;
                    delete modulo;
                };
            }};
}

}  // namespace

const std::vector<JanelasPranchelo::Criador>& JanelasPranchelo::Tabela() {
    // The start-up order of the program: the main window first, so that
    // its settings exist before any other window is built. The project
    // register's pickers and search module are made by the windows that use
    // them; the desktop-table tool, the workbench, the project register and
    // the query builder (which its launcher makes) on first use.
    static const std::vector<Criador> tabela = {
        Entrada<TFrInicial>("TFrInicial", FrInicial),
        SobDemanda<TFrPdxDbase>("TFrPdxDbase", FrPdxDbase),
        Entrada<TFrDlgNomeAlias>("TFrDlgNomeAlias", FrDlgNomeAlias),
        Entrada<TFrDlgMsaccess>("TFrDlgMsaccess", FrDlgMsaccess),
        Entrada<TFrAguarde>("TFrAguarde", ::FrAguarde),
        Entrada<TDM1>("TDM1", DM1),
        Entrada<TFrImporta>("TFrImporta", FrImporta),
        Entrada<TFrVerTabelas>("TFrVerTabelas", FrVerTabelas),
        SobDemanda<TFrInterbase>("TFrInterbase", FrInterbase),
        Entrada<TFrExportaProjeto>("TFrExportaProjeto", FrExportaProjeto),
        SobDemanda<TFrProjetosSistemas>("TFrProjetosSistemas", FrProjetosSistemas),
        Entrada<TFrLembretes>("TFrLembretes", FrLembretes),
        Entrada<TFrDlgTipoDb>("TFrDlgTipoDb", FrDlgTipoDb),
        Entrada<TFrDlgInterbase>("TFrDlgInterbase", FrDlgInterbase),
        Entrada<TFrDlgDiretorioPranchelo>("TFrDlgDiretorio", FrDlgDiretorio),
        Entrada<TFrInformaPranchelo>("TFrInformaPranchelo", FrInformaPranchelo),
        Entrada<TFrExibeMensEstrut>("TFrExibeMensEstrut", FrExibeMensEstrut),
        Entrada<TFrSelMysql>("TFrSelMysql", FrSelMysql),
        Entrada<TFrSelInterbase>("TFrSelInterbase", FrSelInterbase),
        Entrada<TFrMysql>("TFrMysql", FrMysql),
        Entrada<TFrCopiaTextoTabs>("TFrCopiaTextoTabs", FrCopiaTextoTabs),
        Entrada<TDmCriaInterb>("TDmCriaInterb", DmCriaInterb),
        Entrada<Tdmarquivos>("Tdmarquivos", dmarquivos),
        Entrada<TFrPreparaTextos>("TFrPreparaTextos", FrPreparaTextos),
        EntradaConexao(),
        Entrada<TFrExibeTexto>("TFrExibeTexto", FrExibeTexto),
        Entrada<TFrTextos>("TFrTextos", FrTextos),
        SobDemanda<TFrMontaSql>("TFrMontaSql", ::FrMontaSql),
        Entrada<TFrMensMontaSql>("TFrMensMontaSql", ::FrMensMontaSql),
        EntradaMensagens(),
        Entrada<TdmdbPranchelo>("TdmdbPranchelo", dmdbPranchelo),
        Entrada<TFrCadastros>("TFrCadastros", FrCadastros),
    };
    return tabela;
}

JanelasPranchelo::JanelasPranchelo() {
    try {
        const auto& tabela = Tabela();
        for (size_t i = 0; i < tabela.size(); ++i)
            if (!tabela[i].sobDemanda) Cria(i);
    } catch (...) {
        Destroi();
        throw;
    }
    atual = this;
}

JanelasPranchelo::~JanelasPranchelo() {
    if (atual == this) atual = nullptr;
    Destroi();
}

void JanelasPranchelo::Cria(size_t indice) {
    const Criador& c = Tabela()[indice];
    std::function<void()> destroi = c.cria();
    // Kept in the order of the table, so that the end goes in its reverse.
    auto pos = destroi_.begin();
    while (pos != destroi_.end() && pos->first < indice) ++pos;
    destroi_.insert(pos, {indice, std::move(destroi)});
    criadas_ << QString::fromLatin1(c.classe);
}

void JanelasPranchelo::CriaSobDemanda(const void* global) {
    if (!atual) return;
    const auto& tabela = Tabela();
    for (size_t i = 0; i < tabela.size(); ++i) {
        if (tabela[i].sobDemanda != global) continue;
        for (const auto& [feita, destroi] : atual->destroi_)
            if (feita == i) return;
        atual->Cria(i);
        return;
    }
}

void JanelasPranchelo::Destroi() {
    while (!destroi_.empty()) {
        destroi_.back().second();
        destroi_.pop_back();
    }
    criadas_.clear();
}

}  // namespace pranchelo
