/*
 * Keeps the data of a tax office and moves it between an import line, the settings file and a
 * two-column grid. The column table is the central piece: the grid walks it directly, and the
 * settings code uses it to find the member behind each key. OrgaoAtual is a single shared
 * instance, and its texts are empty until something loads it.
 */
#include "records/TInfOrgao.h"

#include "ini/IniFile.h"
#include "text/TextoNaJanela.h"

#include <QHeaderView>
#include <QTableWidget>

#include <stdexcept>

TInfOrgao OrgaoAtual;

namespace {

const QString kSecao = QStringLiteral("ORGAO");

// The settings keys in the order they are written.
const char* const kChaves[] = {"CODIGO",      "QUZ",          "QUZ_ABREV",      "MURZA",  "MURZA_ABREV", "RESUMIDO",
                               "REPART_INTIMA", "TITULAR_NOME", "TITULAR_FUNCAO", "CIDADE", "UF"};

}  // namespace

const records::Colunas<TInfOrgao>& TInfOrgao::Colunas() {
    using T = TInfOrgao;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"QUZ", &T::QUZ},
        {"QUZ_ABREV", &T::QUZ_ABREV},
        {"MURZA", &T::MURZA},
        {"MURZA_ABREV", &T::MURZA_ABREV},
        {"RESUMIDO", &T::RESUMIDO},
        {"TITULAR_NOME", &T::TITULAR_NOME},
        {"TITULAR_FUNCAO", &T::TITULAR_FUNCAO},
        {"REPART_INTIMA", &T::REPART_INTIMA},
        {"CIDADE", &T::CIDADE},
        {"UF", &T::UF},
    };
    return c;
}

namespace {

// Finds the member for a settings key by an exact, case-sensitive search of the column table.
// SalvaIni and RestauraIni use the result without testing for null, so each name in kChaves must
// also be a column there, and one held as QString.
QString TInfOrgao::* MembroDe(const char* chave) {
    for (const auto& c : TInfOrgao::Colunas())
        if (qstrcmp(c.coluna, chave) == 0) return std::get<QString TInfOrgao::*>(c.membro);
    return nullptr;
}

}  // namespace

bool TInfOrgao::Ok() const {
    return !QUZ.isEmpty() && !QUZ_ABREV.isEmpty() && !MURZA.isEmpty() && !MURZA_ABREV.isEmpty() &&
           !RESUMIDO.isEmpty() && !REPART_INTIMA.isEmpty();
}

// Pieces beyond the sixth are ignored, and the head of office, city and state keep their old
// values. Fields are stored one at a time: with four pieces, QUZ to MURZA_ABREV are already
// replaced when index 4 raises the error.
bool TInfOrgao::CarregaDaLista(const QStringList& pecas) {
    ok = true;
    CODIGO = QStringLiteral("0");
    QString* const destinos[] = {&QUZ, &QUZ_ABREV, &MURZA, &MURZA_ABREV, &RESUMIDO, &REPART_INTIMA};
    for (int i = 0; i < 6; ++i) {
        if (i >= pecas.size())
            throw std::out_of_range(QStringLiteral("Índice de lista fora dos limites (%1)").arg(i).toStdString());
        *destinos[i] = pecas.at(i);
    }
    return ok;
}

void TInfOrgao::MostraNaGrade(QTableWidget* grade) const {
    const auto& colunas = Colunas();
    // Clearing deletes the items of an earlier display. The grid takes ownership of the new ones
    // passed to setItem, so they need no deletion here.
    grade->clear();
    grade->setColumnCount(2);
    grade->setRowCount(int(colunas.size()));
    grade->horizontalHeader()->hide();
    grade->verticalHeader()->hide();
    grade->setColumnWidth(0, 200);
    grade->setColumnWidth(1, 400);
    for (int i = 0; i < int(colunas.size()); ++i) {
        grade->setItem(i, 0,
                       new QTableWidgetItem(text::TextoParaJanela(QString::fromLatin1(colunas[size_t(i)].coluna))));
        grade->setItem(i, 1,
                       new QTableWidgetItem(text::TextoParaJanela(records::TextoCampo(*this, colunas[size_t(i)]))));
    }
}

void TInfOrgao::SalvaIni(ini::IniFile& arquivo) const {
    for (const char* chave : kChaves) arquivo.WriteString(kSecao, QString::fromLatin1(chave), this->*MembroDe(chave));
}

void TInfOrgao::RestauraIni(const ini::IniFile& arquivo) {
    for (const char* chave : kChaves) {
        QString TInfOrgao::*m = MembroDe(chave);
        // A key absent from the file leaves its field unchanged, so restoring into a filled record
        // merges the two.
        this->*m = arquivo.ReadString(kSecao, QString::fromLatin1(chave), this->*m);
    }
    ok = true;
}

const records::Colunas<TInfCatApuIcms>& TInfCatApuIcms::Colunas() {
    using T = TInfCatApuIcms;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"DESCRICAO", &T::DESCRICAO}, {"DC", &T::DC}, {"CONTROLE", &T::CONTROLE}};
    return c;
}
