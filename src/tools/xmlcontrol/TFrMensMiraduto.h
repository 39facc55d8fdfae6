#pragma once

// The two message windows of Miraduto, on the shared message frame (message
// above, the numbered lines of a statement on the page below):
// TFrMensMiraduto, the tool's general message window, whose "Salvar" (the
// frame's, in its form of two files) writes the message and the lines whole
// to two text files, and TFrExibeErro, the error
// window of the key-list storage, without buttons. Esc closes either.

#include "common/TFrMensBrevanton2.h"

#include <QString>
#include <QStringList>

namespace miraduto {

class TFrMensMiraduto : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrMensMiraduto(QWidget* parent = nullptr);

    // Fills the window (the text above, the lines numbered from 1 below,
    // the lines' page showing) and shows it modally.
    void Execute(const QString& texto, const QStringList& linhas);
    // What Execute puts in the window, without showing it.
    void Prepara(const QString& texto, const QStringList& linhas);
    // Sets the caption and shows the window modally.
    void MostraJanela();
};

class TFrExibeErro : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrExibeErro(QWidget* parent = nullptr);

    // Fills the window as TFrMensMiraduto::Execute does and shows it modally.
    void MostraErroLista(const QString& texto, const QStringList& linhas);
    void Execute(const QString& texto, const QStringList& linhas) { MostraErroLista(texto, linhas); }
    void Prepara(const QString& texto, const QStringList& linhas);
    void MostraJanela();
};

// The cells of a row in comma-separated form: a cell holding a blank, a
// control character, a comma or a double quote is written between double
// quotes, each double quote inside doubled.
QString LinhaSeparadaPorVirgulas(const QStringList& celulas);

extern TFrMensMiraduto* FrMensMiraduto;
extern TFrExibeErro* FrExibeErro;

}  // namespace miraduto
