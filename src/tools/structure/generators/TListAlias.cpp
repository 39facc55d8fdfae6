#include "tools/structure/generators/TListAlias.h"

#include "tools/structure/generators/Modelos.h"
#include "tools/structure/generators/TPassaPar.h"

#include <QTableWidget>

#include <stdexcept>

namespace pranchelo {

void TListAlias::Adiciona(const QString& nome, const QString& diretorio, const QString& base, const QString& raiz) {
    itens_.push_back(TDadosAlias{nome, diretorio, base, raiz});
}

void TListAlias::PreencheDaGrade(const QTableWidget& grade) {
    const auto celula = [&grade](int linha, int coluna) {
        const QTableWidgetItem* i = grade.item(linha, coluna);
        return i ? i->text() : QString();
    };
    for (int linha = 1; linha < grade.rowCount(); ++linha) {
        if (celula(linha, 0).isEmpty()) continue;
        Adiciona(celula(linha, 0), celula(linha, 1), celula(linha, 2), celula(linha, 3));
    }
}

const TDadosAlias& TListAlias::item(int indice) const {
    if (indice < 0 || indice >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
    return itens_[size_t(indice)];
}

namespace {

const char* const kAbertura[] = {
    "‹SEP›",
    "bool __fastcall InicializaAliases‹S›( bool verifica, bool alerta, bool cria )",
    "{",
};
// Data-folder mode: the folder is made, nothing registered.
const char* const kPastaDados[] = {
    "    InicializaDiretorioTabelas();",
    "    return true;",
};
const char* const kAntesDosAliases[] = {
    "    bool rt = true;",
    "    if( Aliases == NULL )",
    "    {",
    "        Aliases‹S› = new TAliasList();",
    "",
};
// ‹A› the alias, ‹D› its folder, ‹B› DiretorioAplicacao() or the root text.
const char* const kAlias = "        Aliases‹S›->AddAlias( \"‹A›\", \"‹D›\", ‹B› );";
const char* const kDepoisDosAliases[] = {
    "",
    "        NomeAlias = Aliases->NomeAlias(0);",
    "",
    "        if( verifica )",
    "            Aliases‹S›->VerificaAliasesPresentes( alerta, cria );",
    "    }",
    "    return rt;",
};
const char* const kFecho = "}";

}  // namespace

void CriaTextoInicializaAliases(TPassaPar& p) {
    const Valor S{"S", p.Sufixo};
    QStringList& f = p.FuncaoAliases;
    f << Preenche(kAbertura, {S});
    if (p.NovoModoAlias) {
        f << Preenche(kPastaDados);
    } else {
        f << Preenche(kAntesDosAliases, {S});
        const TListAlias& a = p.ListaAliases;
        for (int i = 0; i < a.Count(); ++i)
            f << Preenche(kAlias, {S,
                                   {"A", a.Nome(i)},
                                   {"D", a.Diretorio(i)},
                                   {"B", a.TipoBase(i) == QStringLiteral("1") ? QStringLiteral("DiretorioAplicacao()")
                                                                               : a.DiretorioRaiz(i)}});
        f << Preenche(kDepoisDosAliases, {S});
    }
    f << Preenche(kFecho);
}

}  // namespace pranchelo
