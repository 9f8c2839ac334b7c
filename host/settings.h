// SPDX-FileCopyrightText: The qen authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "module/host_services/database.h"

#include <QSettings>
#include <QString>

/// The settings of the station: a file that people edit, checked when it is read.
class Settings
{
public:
    /// A file that is missing is written, with explanations and without values; where that is impossible the program
    /// goes on without it. Throws EQen naming the file, and the line, when it cannot be read.
    explicit Settings(const QString &file);

    QSettings &store() { return m_store; }
    QString fileName() const { return m_store.fileName(); }

    /// False: there is nothing to open but the demonstration.
    bool namesDatabase() const;
    /// Throws EQen whose sentence names the file and the key that is wrong.
    ConnectionSettings connection() const;

    /// What stands after --database: the file of a local database, or an address
    /// "firebird://user:password@host:port/database" or "postgresql://user:password@host:port/database", where the
    /// folder of a socket may stand as "?host=/folder&port=5432" behind it. Throws EQen.
    static ConnectionSettings fromAddress(const QString &address);

private:
    QString text(const QString &key) const;
    void refuseUnknownKeys() const;
    [[noreturn]] void refuse(const QString &key, const QString &why) const;

    QSettings m_store;
};

/// The engine and where it is, as people read it: "Firebird (arquivo local)".
QString engineName(Engine engine);
