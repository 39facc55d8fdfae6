#pragma once

// The message windows of the ECF import, of the NF-e XML reader and of the
// SQL query builder: the layout of TFrMensBrevanton2 (message above, a page
// of numbered lines below) under classes of their own, and an empty window.

#include "common/TFrMensBrevanton2.h"

#include <QDialog>
#include <QStringList>

// Message and numbered lines for the ECF import: lines numbered from 0, page
// tabs visible, no button bar; Esc closes it only while no control has the
// focus.
class TFrMensEcf : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrMensEcf(QWidget* parent = nullptr);
    // Fills the window and shows it modally.
    void Execute(const QString& mensagem, const QStringList& lista);
    // What Execute puts in the window, without showing it.
    void Prepara(const QString& mensagem, const QStringList& lista);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Message and numbered lines for the NF-e XML reader: lines numbered from 1,
// no button bar (nothing to save); Esc closes it.
class TFrXmlExibeErro2 : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrXmlExibeErro2(QWidget* parent = nullptr);
    void MostraErroLista(const QString& mensagem, const QStringList& lista);
    void Prepara(const QString& mensagem, const QStringList& lista);
};

// Message and numbered lines for the SQL query builder, with "Fecha&r" and
// "Salvar"; its caption is the query builder's title.
class TFrMensMontaSql : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrMensMontaSql(QWidget* parent = nullptr);
    void Execute(const QString& mensagem, const QStringList& lista);
    void Prepara(const QString& mensagem, const QStringList& lista);
};

// The SINTEGRA store's failures: the message in Memo1 above, the SQL lines
// of the failing query in Memo2 below (plain lines, to read and copy), the
// button bar and the detail caption hidden; Esc closes it. Its caption is
// TextoVersao.
class TFrExbeMensSintegra : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrExbeMensSintegra(QWidget* parent = nullptr);
    // Fills the window and shows it modally.
    void Execute(const QString& mensagem, const QStringList& lista);
    void Prepara(const QString& mensagem, const QStringList& lista);
};

// The program's SINTEGRA message window (created on first use).
TFrExbeMensSintegra* FrExbeMensSintegra();

// An empty window; Esc closes it.
class TFrLibMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TFrLibMensagem(QWidget* parent = nullptr);
};

// The program's instances, created at start-up.
extern TFrMensEcf* FrMensEcf;
extern TFrXmlExibeErro2* FrXmlExibeErro2;
extern TFrMensMontaSql* FrMensMontaSql;
extern TFrLibMensagem* FrLibMensagem;
